// Rows of the CAD exchange through DXF files: the drawing written in plan or with heights, and a
// DXF drawing read into the work.
#include "commands/filas.h"
#include "exchange/dxf_exporta.h"
#include "exchange/dxf_importa.h"
#include "view/redibujo.h"

namespace qlm {

void Filas_Dxf(Tabla_Filas& t) {
    t.Codigos({L("1311")}, [](const QString&) { Leer_DXF(); });
    t.Codigos({L("1411")}, [](const QString&) {
        int16_t tres_d = 0;
        DXF_Exporta(tres_d);
        Dibuja(0, 0);
    });
    t.Codigos({L("1412")}, [](const QString&) {
        int16_t tres_d = -1;
        DXF_Exporta(tres_d);
        Dibuja(0, 0);
    });
}

} // namespace qlm
