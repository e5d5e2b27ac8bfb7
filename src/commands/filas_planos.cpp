// Rows of the sheets, printing and PDF: the drawing, its sheet formats and the folders of
// profiles and sections to PDF, the printer, the coordinate grid and the sheets of sections.
#include "commands/filas.h"
#include "work/guardas.h"
#include "output/cuadricula.h"
#include "view/impresora.h"
#include "output/pdf_ordenes.h"
#include "kernels/planos.h"
#include "output/preferencias.h"
#include "view/redibujo.h"
#include "view/zoom.h"

namespace qlm {

void Filas_Planos(Tabla_Filas& t) {
    t.Codigos({L("1611"), L("8868")}, [](const QString&) { Pdf_Pantalla(); });
    t.Codigos({L("1612")}, [](const QString&) { Pdf_Carpeta(tipos::Perfil); });
    t.Codigos({L("1618")}, [](const QString&) { Pdf_Carpeta(tipos::Seccion); });
    t.Codigos({L("1613")}, [](const QString&) { Pdf_Cajetines(0, QString()); });
    t.Codigos({L("1614")}, [](const QString&) { PDF_Extesion(); });
    t.Codigos({L("1616")}, [](const QString&) { Show_Printer0(); });
    t.Codigos({L("1617")}, [](const QString&) { Ext_Dibujo_hDC(); });
    t.Codigos({L("5311")}, [](const QString&) {
        Cuadricula_Crea();
        if (Preferencias_Dialogos.Dialogo_Aceptado == -1) Cuadricula_Crea_Pendiente();
        Dibuja();
    });
    t.Codigos({L("5402")}, [](const QString&) {
        Planos(0, 0);
        Vista_Refresca();
    });
    t.Codigos({L("5408")}, [](const QString&) {
        Planos(0, -1);
        Vista_Refresca();
    });
    t.Codigos({L("5409")}, [](const QString&) {
        Planos_Perfiles(0, 0);
        Vista_Refresca();
    });
}

} // namespace qlm
