// Rows of the sheets, printing and PDF: the drawing, its sheet formats and the folders of
// profiles and sections to PDF, the printer, the coordinate grid and the sheets of sections.
#include "commands/filas.h"
#include "work/guardas.h"
#include "output/cuadricula.h"
#include "view/impresora.h"
#include "output/pdf_ordenes.h"
#include "output/planos.h"
#include "output/preferencias.h"
#include "view/redibujo.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Planos(Tabla_Filas& t) {
    t.Codigos({L(Cod::PDF_de_la_pantalla), L(Cod::PDF_de_la_pantalla_3D)}, [](const QString&) { Pdf_Pantalla(); });
    t.Codigos({L(Cod::PDF_de_los_transversales)}, [](const QString&) { Pdf_Carpeta(tipos::Perfil); });
    t.Codigos({L(Cod::PDF_de_las_secciones_tipo)}, [](const QString&) { Pdf_Carpeta(tipos::Seccion); });
    t.Codigos({L(Cod::PDF_de_los_formatos)}, [](const QString&) { Pdf_Cajetines(0, QString()); });
    t.Codigos({L(Cod::PDF_de_la_vista)}, [](const QString&) { PDF_Extesion(); });
    t.Codigos({L(Cod::Impresora)}, [](const QString&) { Show_Printer0(); });
    t.Codigos({L(Cod::Dibujo_a_CAD)}, [](const QString&) { Ext_Dibujo_hDC(); });
    t.Codigos({L(Cod::Crear_cuadricula)}, [](const QString&) {
        Cuadricula_Crea();
        if (Preferencias_Dialogos.Dialogo_Aceptado == -1) Cuadricula_Crea_Pendiente();
        Dibuja();
    });
    t.Codigos({L(Cod::Transversales_en_celdas)}, [](const QString&) {
        Planos(0, 0);
        Vista_Refresca();
    });
    t.Codigos({L(Cod::Secciones_tipo_en_celdas)}, [](const QString&) {
        Planos(0, -1);
        Vista_Refresca();
    });
    t.Codigos({L(Cod::Planos_de_transversales)}, [](const QString&) {
        Planos_Perfiles(0, 0);
        Vista_Refresca();
    });
}

} // namespace qlm
