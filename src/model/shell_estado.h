// State of the main window shell: start-up flags, the side-panel and bar switches, the colour
// scheme values, the statistics of the run and the keyed panels of the status bar. Widgets show
// this state; logic reads and writes it here.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>

namespace qlm {

// One keyed panel of the status bar: its text and whether it is enabled (the aids keep their
// on/off state in the enabled state of their panel).
struct Panel_Estado {
    QString Texto;
    bool Habilitado = true;
};

struct Shell_Datos {
    int16_t Formulario_Cargado = 0;        // -1 once start-up reached the end of its last layout step
    QString Ano_Version;                   // the release's year label ("Año_Version")
    QString Linea_Ordenes;                 // the raw command line the program was started with
    QString Carpeta;                       // folder of the program's read-only files (empty: the installed one)
    int16_t Terminar = 0;                  // -1: start-up found a missing program file, the program ends
    std::function<void()> Presentacion_Fin; // hides the splash window (set by the program's entry)
    Arreglo<QString> Fuentes_Lista;        // font names 1..116 (0 unused)
    int16_t Cerrando = 0;                  // -1 once the close question was answered Yes or No
    bool Recuperacion_Ofrecida = false;    // start-up offered the autosave of a run that did not end

    // Statistics of the run
    int64_t Tiempo_Inicio = 0;             // clock (ms) at the end of start-up
    // (the command count and the highest point count are the dispatcher's, the redraw count the
    // view's)

    // Side panel and bars
    int16_t Lateral_Visible = 0;           // -1 side panel shown
    int16_t Modo_Panel = 0;                // 0 all frames, 1 layers, 2 tree, 7 entities
    int16_t Editor_Barra_Horizontal = 0;   // -1 the icon editor works on the horizontal bar
    int16_t Icono_Editado_Indice = 0;
    QString Icono_Editado_Codigo;
    int16_t Acotar_Lado = -1;              // side dimension while drawing polylines
    int16_t Escal_Grafica = -1;            // scale bar shown
    int16_t Escal_Color = -1;              // colour legend shown

    // Colour scheme
    int32_t Color_Texto_Paneles = 0x800000;
    int32_t Colores_Densidad = 0;          // colour-count parameter of the height ramps (0 = not chosen)
    int32_t Color_Pantalla = 0;            // background of the drawing area

    // Keys (the menus' state is Menus, menu_estado.h)
    int16_t Espacio_Paso = 0;              // where the next Space goes (2 distance box, 3 angle box)

    // Keyed panels of the status bar
    std::map<QString, Panel_Estado> Paneles;
};

inline Shell_Datos Shell;
inline const Reinicio_Registrado Shell_reinicio{[] { Shell = Shell_Datos{}; }};

// The folder of the program's read-only files (menu file, fonts list, examples).
QString Carpeta_Recursos();

// The application's title: the group of the main window's placement section ("Quiloma Inicio1").
inline QString Titulo_Aplicacion() { return QStringLiteral("Quiloma"); }

// Keyed status-bar panels: the model the status bar mirrors.
void Panel_Pon(const QString& clave, const QString& texto);
void Panel_Habilita(const QString& clave, bool habilitado);
bool Panel_Habilitado(const QString& clave);
QString Panel_Texto(const QString& clave);

// The five aid panels, in their order on the status bar: key, caption and tool tip.
struct Panel_Ayuda {
    const char* clave;
    const char* titulo;
    const char* ayuda;
};
extern const Panel_Ayuda Paneles_Ayudas[5];

// Gives the aid panels their captions (the grid panel keeps a caption that shows its interval).
void Paneles_Inicia();
// The aid panels show the aids' on/off state as the command engine keeps it.
void Paneles_Ayudas_Refleja();

} // namespace qlm
