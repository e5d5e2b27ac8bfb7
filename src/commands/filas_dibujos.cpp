// Rows of the work files and the drawings of a work: new work, the work viewer, importing and
// exporting drawings, the examples, adding drawings of each kind, merging a drawing into the
// active one, the entity counts and extremes of the active drawing, and the points' geographic
// coordinates.
#include "commands/filas.h"

#include "work/autoguardado.h"
#include "work/dibujos_obra.h"
#include "work/ejemplos.h"
#include "core/estadistica.h"
#include "work/exportar_dibujo.h"
#include "work/fichero_obra.h"
#include "work/importar_dibujos.h"
#include "work/nuevo_trabajo.h"
#include "work/sumar_dibujo.h"
#include "work/utm_orden.h"
#include "model/arbol_ordena.h"
#include "model/shell_estado.h"
#include "view/desplazamiento.h"
#include "view/extremos_listado.h"
#include "view/redibujo.h"

namespace qlm {

void Filas_Dibujos(Tabla_Filas& t) {
    // Work files.
    t.Codigos({QStringLiteral("1101")}, [](const QString&) {
        int16_t cancela = 0;
        Nuevo_fichero(cancela);
    });
    t.Codigos({QStringLiteral("1205")}, [](const QString&) { Visor_Top(); });
    // The recovery loads quietly (it also runs at start-up, before the window shows); from the
    // menu the recovered work is drawn at once.
    t.Codigos({QStringLiteral("1102")}, [](const QString&) {
        Leer_Bak();
        Dibuja(0, 0);
    });
    t.Codigos({QStringLiteral("1201")}, [](const QString&) { Fichero_Abrir(); });
    t.Codigos({QStringLiteral("1202")}, [](const QString&) { Guarda_Fichero(-1); });
    t.Codigos({QStringLiteral("1203")}, [](const QString&) { Guarda_Fichero(0); });
    for (int n = 1; n <= 3; ++n)
        t.Codigos({QString::number(1701 + n)}, [n](const QString&) { Leer_ultimo_fichero(n); });

    // Drawings of other works, and the active drawing to a work of its own.
    t.Codigos({QStringLiteral("1313")}, [](const QString&) { Importar_Dibujos(Propiedades_Importar_Quiloma()); });
    t.Codigos({QStringLiteral("1427")}, [](const QString&) { Dib_Exportar(); });
    t.Codigos({QStringLiteral("1399")}, [](const QString&) { Ejemplos_Orden(); });

    // New drawings of each kind; each ends with its own redraw.
    t.Codigos({QStringLiteral("1511")}, [](const QString&) { Anade_Planta(); });
    t.Codigos({QStringLiteral("1512")}, [](const QString&) { Anade_Longitudinal(); });
    t.Codigos({QStringLiteral("1513")}, [](const QString&) { Anade_Perfil(); });
    t.Codigos({QStringLiteral("1514")}, [](const QString&) { Anade_Seccion(); });
    t.Codigos({QStringLiteral("1515")}, [](const QString&) { Anade_Planos(); });
    t.Codigos({QStringLiteral("1516")}, [](const QString&) { Anade_Bloques(); });
    t.Codigos({QStringLiteral("1517")}, [](const QString&) { Anade_Otros(); });

    // The drawings editor: rename and remove drawings of the work.
    t.Codigos({QStringLiteral("1531")}, [](const QString&) { Editod_Dibujos(0); });

    // Merge: the merge itself zooms to the whole drawing; the drawing is then drawn again in full
    // (nothing is drawn when the chooser was cancelled).
    t.Codigos({QStringLiteral("1521")}, [](const QString&) {
        int32_t fuente = 0;
        int16_t con_mdt = -1;
        Sumar_Dibujo(fuente, con_mdt, 0, 0, 0);
        if (fuente != 0) Dibuja(0, 0);
    });

    // Entity counts and extremes of the active drawing.
    t.Codigos({QStringLiteral("1842")}, [](const QString&) { Ver_MaximosyMinimos(); });
    t.Codigos({QStringLiteral("1841")}, [](const QString&) { Dibujo_Estadistica(); });

    // The points with their geographic coordinates in the point table.
    t.Codigos({QStringLiteral("2157")}, [](const QString&) {
        Utm_a_Geograficas();
        Dibuja_Simple();
    });
}

} // namespace qlm
