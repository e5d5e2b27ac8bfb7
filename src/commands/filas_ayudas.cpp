// Rows of the view tools (zoom by clicks, zoom window, fit, pan tool), the drawing aids and the
// typed distance and angle boxes.
#include "commands/ayudas.h"
#include "commands/etiquetas.h"
#include "commands/filas.h"
#include "model/captura_punto.h"
#include "commands/seleccion_ops.h"
#include "view/sel_estado.h"
#include "commands/raton.h"
#include "view/desplazamiento.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {
// Redraws the preview and the cross at the last position under the rule just changed.
void previa_de_nuevo() {
    Fuera_De_Orden([] { Raton_Mueve(-1, 0, 0, 0); });
}
} // namespace

void Filas_Ayudas(Tabla_Filas& t) {
    // The view tools say what they wait for, as the click commands do.
    t.Codigos({QString(Cod::Acercar)}, [](const QString& c) {
        Zoom_Iconos(1);
        Herramienta_Inicia(c);
    });
    t.Codigos({QString(Cod::Alejar)}, [](const QString& c) {
        Zoom_Iconos(2);
        Herramienta_Inicia(c);
    });
    t.Codigos({QString(Cod::Ventana_de_zoom)}, [](const QString& c) {
        Zoom_Ventana_Orden();
        Herramienta_Inicia(c);
    });
    t.Codigos({QString(Cod::Ver_todo)}, [](const QString&) { Ver_Todo(); });
    t.Codigos({QString(Cod::Mano)}, [](const QString& c) {
        Cursor_Modo();
        Herramienta_Inicia(c);
    });
    t.Codigos({QString(Cod::Marcador_cercano)}, [](const QString&) { Marcador_Cercano_Pon(); });
    t.Codigos({QString(Cod::Punto_cercano)}, [](const QString&) { Cercana_Pon(); });
    t.Codigos({QString(Cod::Orto)}, [](const QString&) {
        Orto_Cambia();
        previa_de_nuevo();
    });
    t.Codigos({QString(Cod::Rejilla)}, [](const QString&) { Reja_Pon(); });
    t.Codigos({QString(Cod::Reja_intervalo)}, [](const QString&) { Reja_Intervalo(); });
    t.Codigos({QString(Cod::Captura_de_puntos)}, [](const QString&) { Cercano_Pon(); });
    t.Codigos({QString(Cod::Panel_forzar)}, [](const QString&) {
        Forzar_Pon();
        previa_de_nuevo();
    });
    t.Codigos({QString(Cod::Distancias_visibles)}, [](const QString&) { Dist_Ang_Cambia(-1); });
}

} // namespace qlm
