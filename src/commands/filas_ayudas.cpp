// Rows of the view tools (zoom by clicks, zoom window, fit, pan tool), the drawing aids and the
// typed distance and angle boxes.
#include "commands/ayudas.h"
#include "commands/filas.h"
#include "commands/captura_punto.h"
#include "commands/seleccion_ops.h"
#include "view/sel_estado.h"
#include "commands/raton.h"
#include "view/desplazamiento.h"
#include "view/zoom.h"

namespace qlm {

namespace {
// Redraws the preview and the cross at the last position under the rule just changed.
void previa_de_nuevo() {
    Fuera_De_Orden([] { Raton_Mueve(-1, 0, 0, 0); });
}
} // namespace

void Filas_Ayudas(Tabla_Filas& t) {
    t.Codigos({QStringLiteral("1811")}, [](const QString&) { Zoom_Iconos(1); });
    t.Codigos({QStringLiteral("1812")}, [](const QString&) { Zoom_Iconos(2); });
    t.Codigos({QStringLiteral("1813")}, [](const QString&) { Zoom_Ventana_Orden(); });
    t.Codigos({QStringLiteral("1814")}, [](const QString&) { Vista_Refresca(); });
    t.Codigos({QStringLiteral("1815")}, [](const QString&) { Cursor_Modo(); });
    t.Codigos({QStringLiteral("1868")}, [](const QString&) { Marcador_Cercano_Pon(); });
    t.Codigos({QStringLiteral("1862")}, [](const QString&) { Cercana_Pon(); });
    t.Codigos({QStringLiteral("1863")}, [](const QString&) {
        Orto_Cambia();
        previa_de_nuevo();
    });
    t.Codigos({QStringLiteral("1864")}, [](const QString&) { Reja_Pon(); });
    t.Codigos({QStringLiteral("1865")}, [](const QString&) { Reja_Intervalo(); });
    t.Codigos({QStringLiteral("1866")}, [](const QString&) { Cercano_Pon(); });
    t.Codigos({QStringLiteral("1869")}, [](const QString&) {
        Forzar_Pon();
        previa_de_nuevo();
    });
    t.Codigos({QStringLiteral("1891")}, [](const QString&) { Dist_Ang_Cambia(-1); });
}

} // namespace qlm
