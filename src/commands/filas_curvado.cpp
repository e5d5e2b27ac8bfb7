// Rows and click steps of the terrain display and contours: computing, deleting, converting,
// reporting and labelling contours, the colour legend and its centre height, and the display
// switches of triangles and contours.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/interaccion.h"
#include "commands/pasos.h"
#include "core/estado.h"
#include "terrain/curvado.h"
#include "shell/preferencias.h"
#include "terrain/curvas_ordenes.h"
#include "terrain/terreno_vista.h"
#include "view/escala_color.h"
#include "view/escala_grafica.h"
#include "view/redibujo.h"

namespace qlm {

namespace {

// The display switches of the side panel for the terrain: each flips or sets its switch, then
// the picture is redrawn (or the contour set computed when the stored display has none).
void lateral(const QString& codigo) {
    Trabajo& w = W;
    auto& t = w.Ver_Flags.Terreno;
    auto flip = [](int32_t& s) { s = s == 1 ? 0 : 1; };
    bool calcula = false;
    if (codigo == L("9301")) {
        if (t.MDT_Ver != 1) {
            t.MDT_Ver = 1;
            if (t.MDT_Metodo < 2) t.MDT_Coloreado_Opcion = 1;
        } else {
            t.MDT_Ver = 0;
        }
    } else if (codigo == L("9311")) {
        t.MDT_Ver = 1;
        flip(t.MDT_Coloreado_Opcion);
    } else if (codigo == L("9321") || codigo == L("9322") || codigo == L("9323")) {
        const int16_t m = int16_t(codigo.right(1).toInt() + 1);   // 9321..9323: methods 2..4
        t.MDT_Ver = 1;
        if (t.MDT_Metodo == m) {
            t.MDT_Metodo = 0;
        } else {
            t.MDT_Metodo = m;
            t.MDT_Coloreado = 0;
        }
    } else if (codigo == L("9401")) {
        if (t.Curvas_Ver == 1) {
            t.Curvas_Ver = 0;
        } else {
            t.Curvas_Ver = 1;
            if (t.MDT_Coloreado == 0 && t.Curvas_Metodo == 0) t.Curvas_Metodo = 1;
        }
    } else if (codigo == L("9411")) {
        t.Curvas_Ver = 1;
        t.Curvas_Metodo = t.Curvas_Metodo == 1 ? 0 : 1;
    } else if (codigo == L("9412")) {
        t.Curvas_Ver = 1;
        t.Curvas_Metodo = t.Curvas_Metodo == 2 ? 0 : 2;
        calcula = w.NTri >= 0 && w.Curvado_Datos.NCurvas == 0;
    } else if (codigo == L("9421") || codigo == L("9422")) {
        const int32_t s = codigo.right(1).toInt();
        t.Curvas_Ver = 1;
        if (t.MDT_Coloreado == s) {
            t.MDT_Coloreado = 0;
        } else {
            t.MDT_Coloreado = s;
            t.MDT_Metodo = 0;
        }
    }
    if (calcula) Calcula_Curvado(0);
    else Dibuja(0, 0);
}

} // namespace

void Filas_Curvado(Tabla_Filas& t) {
    t.Codigos({L("2711")}, [](const QString&) { Curvado_Calcula_Orden(); });
    t.Codigos({L("2721")}, [](const QString&) { Curvado_Elimina(); });
    Fila_Iniciar(t, {L("2722")}, L("TRI"), L("Cota_media"), L("PUN"), L("1P"), QString());
    Fila_Iniciar(t, {L("2741")}, L("CURV"), L("Curva_Datos"), L("Pol"), L("C1"), QString());
    Fila_Iniciar(t, {L("2742")}, L("CURV"), L("Convertircurva en Pol"), L("Pol"), L("C1"), QString());
    t.Codigos({L("2743")}, [](const QString&) { Propiedades_Curvado(); });
    // Labels along a line: the dialog and the start share one cancel flag.
    t.Codigos({L("2751")}, [](const QString&) {
        int16_t cancela = 0;
        Etiquetado_Propiedades(cancela);
        if (cancela != 0) return;
        Iniciar(L("MDT"), L("Etiquetado"), L("Cv"), cancela, 0, L("1"), L("2"));
        if (cancela == 0) Inter.Modo_Entrada_Puntos = -1;
    });
    t.Codigos({L("2752")}, [](const QString&) { Rotula_curvado(); });
    t.Codigos({L("2753")}, [](const QString&) { Rotula_curvado_elimina(); });
    t.Codigos({L("6006")}, [](const QString&) { Escal_Color_Conmuta(); });
    t.Codigos({L("4319")}, [](const QString&) {
        int16_t& s = Terreno_Vista.Sombreado_MDT;
        s = s == -1 ? 0 : -1;
        Dibuja(0, 0);
    });
    t.Codigos({L("9301"), L("9311"), L("9321"), L("9322"), L("9323"), L("9401"), L("9411"), L("9412"), L("9421"),
               L("9422")},
              [](const QString& c) { lateral(c); });
}

void Pasos_Curvado(Pasos_Tablas& p) {
    p.Cadena.Pon({L("Cota_media")}, [](Paso_Clic& c) { Color_medio_MDT(c.X, c.Y); });
    p.Cadena.Pon({L("Convertircurva en Pol")}, [](Paso_Clic& c) { Curva_a_Pol(c.X, c.Y); });
    p.Cadena.Pon({L("Curva_Datos")}, [](Paso_Clic& c) { Curva_Datos(c.X, c.Y); });
    // Each pair of points is a line across the contours; the command stays for the next one.
    p.Par.Pon({L("Etiquetado")}, [](Paso_Clic& c) { Rotula_curvado_Alineacion(Inter.Pto1_X, Inter.Pto1_Y, c.X, c.Y); });
}

} // namespace qlm
