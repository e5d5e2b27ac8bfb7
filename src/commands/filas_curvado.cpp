// Rows and click steps of the terrain display and contours: computing, deleting, converting,
// reporting and labelling contours, the colour legend and its centre height.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "core/estado.h"
#include "terrain/curvado.h"
#include "output/preferencias.h"
#include "terrain/curvas_ordenes.h"
#include "view/terreno_vista.h"
#include "view/escala_color.h"
#include "view/escala_grafica.h"
#include "view/redibujo.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Curvado(Tabla_Filas& t) {
    t.Codigos({L(Cod::Calcular_curvado)}, [](const QString&) { Curvado_Calcula_Orden(); });
    t.Codigos({L(Cod::Borrar_curvado)}, [](const QString&) { Curvado_Elimina(); });
    Fila_Iniciar(t, {L(Cod::Cota_media_del_color)}, L("TRI"), L("Cota_media"), L("PUN"), L("1P"), QString());
    Fila_Iniciar(t, {L(Cod::Datos_de_una_curva)}, L("CURV"), L("Curva_Datos"), L("Pol"), L("C1"), QString());
    Fila_Iniciar(t, {L(Cod::Curva_a_polilinea)}, L("CURV"), L("Convertircurva en Pol"), L("Pol"), L("C1"), QString());
    t.Codigos({L(Cod::Propiedades_del_curvado)}, [](const QString&) { Propiedades_Curvado(); });
    // Labels along a line: the dialog and the start share one cancel flag.
    t.Codigos({L(Cod::Etiquetar_por_alineacion)}, [](const QString&) {
        int16_t cancela = 0;
        Etiquetado_Propiedades(cancela);
        if (cancela != 0) return;
        Iniciar(L("MDT"), L("Etiquetado"), L("Cv"), cancela, 0, L("1"), L("2"));
        if (cancela == 0) Inter.Modo_Entrada_Puntos = -1;
    });
    t.Codigos({L(Cod::Etiquetar_curvas)}, [](const QString&) { Rotula_curvado(); });
    t.Codigos({L(Cod::Borrar_etiquetas)}, [](const QString&) { Rotula_curvado_elimina(); });
    t.Codigos({L(Cod::Escala_de_colores)}, [](const QString&) { Escal_Color_Conmuta(); });
    // Shading of the terrain by slope, on and off; nothing without a terrain model.
    t.Codigos({L(Cod::Sombreado)}, [](const QString&) {
        if (!Hay_Triangulos(W)) return;
        int16_t& s = Terreno_Vista.Sombreado_MDT;
        s = s == -1 ? 0 : -1;
        Dibuja(0, 0);
    });
    // The triangle and contour switches 9301 to 9422 belong to the side panel's range.
}

void Pasos_Curvado(Pasos_Tablas& p) {
    p.Cadena.Pon({L("Cota_media")}, [](Paso_Clic& c) { Color_medio_MDT(c.X, c.Y); });
    p.Cadena.Pon({L("Convertircurva en Pol")}, [](Paso_Clic& c) { Curva_a_Pol(c.X, c.Y); });
    p.Cadena.Pon({L("Curva_Datos")}, [](Paso_Clic& c) { Curva_Datos(c.X, c.Y); });
    // Each pair of points is a line across the contours; the command stays for the next one.
    p.Par.Pon({L("Etiquetado")}, [](Paso_Clic& c) { Rotula_curvado_Alineacion(Inter.Pto1_X, Inter.Pto1_Y, c.X, c.Y); });
}

} // namespace qlm
