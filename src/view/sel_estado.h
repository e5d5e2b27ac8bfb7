// The picking state: what the point, polyline and triangle pickers keep between mouse events.
#pragma once

#include "core/arreglo.h"
#include "work/seleccion_estado.h"
#include "core/estado.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qlm {

// The snap marker laid over the picked point (pixels of the drawing picture).
struct Marcador_Cercano {
    bool Visible = false;
    double X = 0, Y = 0;                   // centre
    int32_t Color_Borde = 0x00FF00;        // green, or red (&HFF) when a quick move is armed
    int Ancho_Borde = 3;
    bool Relleno = true;                   // opaque as laid out; an outline once a point is taken
};

// Picking state shared by the pickers, the snap switches and the mouse engine.
struct Captura_Estado {
    int16_t Cercano_Activo = 0;            // master switch of the point snap
    int16_t Modo_Cercano = 0;              // point-picking mode
    int32_t Pto_Cercano_Actual = -1;       // point the marker shows, -1 none
    int32_t Pto_En_Mover = 0;              // point being moved, never picked
    int16_t Solo_Bloques = 0;              // -1: only block instances ("**" codes) are picked, and the
                                           // full redraw marks them (also Bloque_Seleccion_Activa)
    int32_t Pto_Mover_Rapido = 0;          // point armed for a quick move by the full scan
    int32_t Pto_Mover_Rapido_Sel = 0;      // point armed by the selection snap
    std::vector<int32_t> Ptos_Bajo_Cursor; // points in the pick box around the point found
    Marcador_Cercano Marcador;
    QString Etiqueta_Punto;                // status label 2: the picked point

    // Polyline picking.
    int32_t Pol_Senalada = 0;              // polyline highlighted as under the cursor
    int32_t Pol_Cercana_Indice = 0;
    int32_t Pol_Ultima_Cercana = 0;
    int32_t Seg_Cercano_1 = 0, Seg_Cercano_2 = 0; // positions of the segment's ends
    int32_t Seg_Punto_1 = 0, Seg_Punto_2 = 0;     // their point indices
    double Pol_Fallo_X = 0, Pol_Fallo_Y = 0;      // cursor of the last miss
    std::vector<int32_t> Pol_Juntas;       // candidates under the cursor, ascending
    int32_t Pol_Juntas_N = 0;              // their count when 2 or more, else 0
    int32_t Pol_Juntas_Pos = 1;            // position chosen with F5
    int32_t Pol_Permutada = 0;             // polyline remembered by F5 for F7

    // Polyline highlight: side under the cursor and its dimension.
    double Seg_Longitud = 0, Seg_Pendiente = 0;
    int16_t Acotar_Lado_Activo = -1;
    bool Cota_Visible = false;
    QString Cota_Texto;

    // Drawing aids.
    int16_t Orto_Activo = 0, Forzar_Activo = 0; // (the text pick is Inter.Busca_Textos)
    int16_t Cursor_Activo = -1;            // cross-hair preference ("Cursor activado ")
    bool Panel_Orto = false, Panel_Cercana = true, Panel_Reja = false, Panel_Forzar = false;
    bool Menu_Cercano_Marcado = false;     // check mark of the context-menu item "Cercano"
    bool Marca_Pol_Visible = false;        // the polyline pick mark shpPol

    // Triangle picking.
    int32_t Tri_Senalado = -1;
    bool Tri_Marcas_Visibles = false;      // the marker lines of the triangle under the cursor

    // The prompt and the drawing's pointer are the engine's (Inter.Informa_Texto, Inter.Puntero).
    int16_t Enfoca_Modo = 0;               // last polyline locate: 0 locate, 1 modify
    QString Etiqueta_Estado3;              // status label 3
};

inline Captura_Estado Captura;

struct Punto_XY {
    double x = 0, y = 0;
};

// The selection window, the rotated window, the selection mode and the zoom window.
struct Ventanas_Estado {
    // The corners of the selection window are the engine's (Inter.Ventana_Sel_X1 ...).
    std::array<Punto_XY, 4> Esquinas_Girado{}; // corners of the rotated window, in order around it
    int16_t Modo_Seleccion = 0;            // -1 while a command waits for the user to select
    // Zoom window.
    double Zoom_X1 = 0, Zoom_Y1 = 0, Zoom_X2 = 0, Zoom_Y2 = 0;
    int16_t Zoom_Pendiente = 0;            // -1 between the first and the second click
    double Zoom_Vista_X0 = 0, Zoom_Vista_Y0 = 0, Zoom_Vista_Escala = 0;
    int16_t Zoom_Redibujado = 0;           // the full redraw ran while the window was pending
    bool Zoom_Cruz_Antes = false;          // the cross-hair was on at the first click
    int Puntero_Guardado = 0;
    int16_t Vista_Cambiada = 0;
};

inline Ventanas_Estado Ventanas;


inline const Reinicio_Registrado Sel_reinicio{[] {
    Captura = Captura_Estado{};
    Ventanas = Ventanas_Estado{};
}};

} // namespace qlm
