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
#include "model/utm_orden.h"
#include "model/clo_visor.h"
#include "model/arbol_ordena.h"
#include "model/shell_estado.h"
#include "view/desplazamiento.h"
#include "view/extremos_listado.h"
#include "view/redibujo.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Dibujos(Tabla_Filas& t) {
    // Work files.
    t.Codigos({QString(Cod::Nuevo)}, [](const QString&) {
        int16_t cancela = 0;
        Nuevo_fichero(cancela);
    });
    t.Codigos({QString(Cod::Visor_de_trabajos)}, [](const QString&) { Visor_Top(); });
    // The recovery loads quietly (it also runs at start-up, before the window shows); from the
    // menu the recovered work is drawn at once.
    t.Codigos({QString(Cod::Recuperar_copia_automatica)}, [](const QString&) {
        Leer_Bak();
        Dibuja(0, 0);
    });
    t.Codigos({QString(Cod::Abrir)}, [](const QString&) { Fichero_Abrir(); });
    t.Codigos({QString(Cod::Guardar)}, [](const QString&) { Guarda_Fichero(-1); });
    t.Codigos({QString(Cod::Guardar_como)}, [](const QString&) { Guarda_Fichero(0); });
    for (int n = 1; n <= 3; ++n)
        t.Codigos({QString::number(1701 + n)}, [n](const QString&) { Leer_ultimo_fichero(n); });

    // Drawings of other works, and the active drawing to a work of its own.
    t.Codigos({QString(Cod::Importar_dibujos_de_Quiloma)},
              [](const QString&) { Importar_Dibujos(Propiedades_Importar_Quiloma()); });
    t.Codigos({QString(Cod::Exportar_dibujo_a_Quiloma)}, [](const QString&) { Dib_Exportar(); });
    t.Codigos({QString(Cod::Ejemplos)}, [](const QString&) { Ejemplos_Orden(); });

    // New drawings of each kind; each ends with its own redraw.
    t.Codigos({QString(Cod::Nueva_planta)}, [](const QString&) { Anade_Planta(); });
    t.Codigos({QString(Cod::Nuevo_longitudinal)}, [](const QString&) { Anade_Longitudinal(); });
    t.Codigos({QString(Cod::Nuevo_perfil)}, [](const QString&) { Anade_Perfil(); });
    t.Codigos({QString(Cod::Nueva_seccion_tipo)}, [](const QString&) { Anade_Seccion(); });
    t.Codigos({QString(Cod::Nuevo_plano)}, [](const QString&) { Anade_Planos(); });
    t.Codigos({QString(Cod::Nuevo_bloque)}, [](const QString&) { Anade_Bloques(); });
    t.Codigos({QString(Cod::Nuevo_documento)}, [](const QString&) { Anade_Otros(); });

    // The drawings editor: rename and remove drawings of the work.
    t.Codigos({QString(Cod::Lista_de_dibujos)}, [](const QString&) { Editod_Dibujos(0); });

    // Merge: the merge itself zooms to the whole drawing; the drawing is then drawn again in full
    // (nothing is drawn when the chooser was cancelled).
    t.Codigos({QString(Cod::Sumar_dibujo)}, [](const QString&) {
        int32_t fuente = 0;
        int16_t con_mdt = -1;
        Sumar_Dibujo(fuente, con_mdt, 0, 0, 0);
        if (fuente != 0) Dibuja(0, 0);
    });

    // Entity counts and extremes of the active drawing.
    t.Codigos({QString(Cod::Maximos_y_minimos)}, [](const QString&) { Ver_MaximosyMinimos(); });
    t.Codigos({QString(Cod::Estadistica)}, [](const QString&) { Dibujo_Estadistica(); });

    // The points with their geographic coordinates in the point table.
    t.Codigos({QString(Cod::Utm_a_geograficas)}, [](const QString&) {
        Utm_a_Geograficas();
        Dibuja_Simple();
    });
}

} // namespace qlm
