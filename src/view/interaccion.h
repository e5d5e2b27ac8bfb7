// State of the interactive commands: the pending keyword, the points taken so far, the entry
// modes, the drawing aids and the marks laid over the drawing. It is model state: the window
// shows it (prompt label, coordinate strip, rubber line, cross-hair, markers) and never the
// other way round, so a test can run a whole command without widgets.
//
// Flags are Integers, -1 on and 0 off, as the engine compares them.
#pragma once

#include "core/estado.h"

#include <QString>
#include <array>
#include <cmath>
#include <cstdint>

namespace qlm {

// A line mark over the picture (rubber line, cross-hair arm, guide line), in picture pixels.
struct Marca_Linea {
    bool Visible = false;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const Marca_Linea&) const = default;
};

// A box mark over the picture (selection rectangle, nearest-point marker), in picture pixels.
struct Marca_Caja {
    bool Visible = false;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    int32_t Color_Relleno = 0;             // fill colour
    int32_t Color_Borde = 0;               // border colour (255 on the nearest-point marker: grab)
    int Estilo_Borde = 1;                  // 1 solid, 3 dots
    bool operator==(const Marca_Caja&) const = default;
};

struct Interaccion_Datos {
    // --- the pending command
    QString Orden_Actual;                  // keyword, "" when idle
    int16_t Modo_Entrada_Puntos = 0;       // clicks taken in pairs
    QString Forma_Modo;                    // rubber band of a shape ("Rectan", "CircCR", ...)
    QString Foto_Modo;                     // "F_Gira", "F_EscalaX", "F_EscalaY"
    int16_t Punto_Crea_Modo = 0;           // clicks on empty places create points
    QString Pol_Unir;                      // "Unir" for the commands that join
    int16_t Usar_Seleccion = 0;            // the command acts on the selection
    int16_t Sel_Repite_Orden = 0;          // the right button repeats Orden_Ultima
    int32_t Cota_Modo = 0;                 // height rule of points made by clicks (0..3)
    double Cota_Puntos_Crear = 0;          // fixed height of rule 1
    int16_t Pol_Secuencial = 0;            // the polyline bar joins points sequentially
    int16_t Busca_Textos = 0;              // the pending step picks texts (also Elegir_Texto)
    QString Texto_Segundo_Punto;           // prompt of the next click of a pair

    // --- points taken (world metres) and entities picked
    double Pto0_X = 0, Pto0_Y = 0;         // anchor of the rubber band
    double Pto1_X = 0, Pto1_Y = 0;         // first point of the pending pair
    double Pto2_X = 0, Pto2_Y = 0;         // latest point
    int16_t Pto1_Pendiente = 0;            // a first point is held
    int32_t Pto1_Indice = 0, Pto2_Indice = 0;
    int32_t Pol1_Indice = 0, Pol2_Indice = 0, Pol3_Indice = 0;
    int32_t Clics_Orden = 0;
    int16_t Goma_Limpia = -1;              // no rubber line on the screen
    std::array<double, 3> Vista_Guardada{}; // scale, X0, Y0 at the first click of a pair
    double Pto3P_X = 0, Pto3P_Y = 0;       // first point of a three-point shape
    int16_t Ventana_Entidades = 0;         // the rotated window selects entities
    int32_t Poligono_Lados = 0;            // sides of the next regular polygon
    int32_t Pol_Movida = 0;                // polyline being moved
    int32_t Pol_Vertice_Nuevo = 0;         // polyline being built by clicks (0 none)
    int32_t Pol_Edita = 0, Paralela_Pol = 0, Tri3P_Modo = 0;
    QString Polirotura_Modo;
    int32_t Seg_Vertice1 = 0, Seg_Vertice2 = 0;

    // --- what lies under the cursor (kept by mouse-move and the pickers)
    // The point the snap marker shows is the picker's (Captura.Pto_Cercano_Actual).
    int32_t Pto_Bajo_Cursor = -1;
    // The highlighted polyline under the cursor, its F5 candidates and the F5 choice are kept
    // by the picker (Captura in sel_estado.h).
    int32_t Pol_Pulsada = 0;               // polyline the click acts on
    int32_t Pol_Cercana_Ultima = 0;
    int32_t Pol_Menu = 0;                  // polyline last reported by the picker
    int32_t Pol_Pulsada_Hecha = 0;
    int32_t Tri_Bajo_Cursor = -1;
    int32_t Pto_Movido = 0;
    int16_t Busqueda_En_Curso = 0;         // a nearest-entity scan runs
    int32_t Pto_Capturado = 0;             // the point the cursor snapped to, 0 none
    int16_t Dibujo_Interrumpe = 0;         // -1 asks searches and marking loops to stop
    // Entities found under the cursor by the last search, stepped through by F5/F6 (from 1).
    Arreglo<int32_t> Ptos_Candidatos_Lista;
    int32_t Ptos_Candidatos = 0, Ptos_Candidatos_Indice = 0;
    double Busqueda_Parar = 0;             // 1.0 asks it to stop

    // --- drawing aids (the snap, orto and rounding switches are the pickers' Captura state)
    double Intervalo_Reja = 10;            // grid step in metres (5 wherever found <= 0)
    QString Panel_Reja_Texto = QStringLiteral("Reja");
    bool Reja_Tecleada = false;            // the user typed the step: the grid's redraw keeps it

    // --- typed input
    int16_t Pto_Tecleado = 0;              // a typed point is being delivered
    double Tecleado_X = 0, Tecleado_Y = 0;
    int16_t Dist_Ang_Tecleado = 0;         // 0 distance box, 1 angle box, 2 both given
    int16_t Goma_Forma = 0;                // 0 while the distance and angle boxes are shown
    bool Dist_Visible = true;              // the distance and angle boxes are shown
    int Dist_Foco = 0;                     // box being typed into: 0 distance, 1 angle
    QString Texto_Distancia, Texto_Angulo; // the boxes' texts
    std::array<QString, 6> Ordenes_Historial{}; // coordinate box history, 1..5 (5 the latest)
    QString Sts_Texto;                     // the coordinate box's text
    QString Sts_Lectura;                   // its reading (LabelR)
    QString Sts_Etiqueta;                  // its prompt (LabSts)
    bool Sts_Visible = false;              // the coordinate strip is shown
    bool Vista_Previa_Teclas = true;       // the main window previews keys
    bool Sts_Foco = false;                 // the coordinate box has the keyboard focus

    // --- view modes read by the handlers
    int16_t Desplaza_Arrastre = 0;
    int32_t Desplaza_Puntero = 0, Desplaza_Puntero_Previo = 0;
    int32_t Puntero = 0;                   // mouse pointer of the drawing (0 default, 1 arrow, 14 arrow+?, 99 custom)
    int32_t Puntero_Imagen = 0;            // image of the custom pointer 99

    // --- selection window: its corners in world units (first press, cursor at the last move),
    // which the window selection reads
    int16_t Ventana_Sel_Pendiente = 0;
    double Ventana_Sel_X1 = 0, Ventana_Sel_Y1 = 0, Ventana_Sel_X2 = 0, Ventana_Sel_Y2 = 0;

    // --- mouse-move bookkeeping (Raton_Reposo: no move seen since the last release)
    static constexpr double Raton_Reposo = -1000.07;
    double Raton_Ultimo_X = 0, Raton_Ultimo_Y = 0;
    double Arrastre3D_X = 0, Arrastre3D_Y = 0;
    double Mundo_Ultimo_X = 0, Mundo_Ultimo_Y = 0;
    double Pixel_Ultimo_X = 0, Pixel_Ultimo_Y = 0;
    int16_t Goma_Ocupada = 0;
    int16_t Mover_Repetido = 0;
    double Goma_Pos_X = 0, Goma_Pos_Y = 0;
    int32_t Perfil_Pol_Previa = 0, Regresion_Pol_Previa = 0;

    // --- prompt and marks shown over the drawing
    bool Hover_Visible = false;            // the hover frame (FraInf) is up
    int32_t Hover_Pto_Previo = -2;
    QString Informa_Texto;                 // labInforma: caption, then the prompt
    bool Informa_Visible = false;          // labInforma, picImagen and Shape1
    QString Icono_Ruta;                    // picture of the starting command ("" none)
    QString Herramienta;                   // the view tool its command started last (aviso_herramienta.h)
    QString Herramienta_Icono;             // and its picture
    Marca_Linea Linea_2P;                  // rubber line of a pair
    Marca_Linea Linea_Par;                 // the pair just closed, shown while its click is handled
    // Last position the shape band handled (its figures are in bandas.h).
    double Goma_Raton_X = std::nan(""), Goma_Raton_Y = std::nan("");
    std::array<Marca_Linea, 9> Lineas_Guia{}; // lineTri 0..8
    Marca_Linea Cruz_H, Cruz_V;            // cross-hair arms
    bool Puntero_Sobre_Dibujo = false;     // the pointer moved over the drawing and has not left it
    Marca_Caja Ventana_Sel;                // selection rectangle
};

inline Interaccion_Datos Inter;
inline const Reinicio_Registrado Inter_reinicio{[] { Inter = Interaccion_Datos{}; }};

} // namespace qlm
