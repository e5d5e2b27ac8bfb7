// Rows of the CAD exchange: the drawing written to DXF in plan or with heights, a DXF drawing read
// into the work, the CAD product chosen, and what would be sent to and taken from a CAD program.
#include "commands/filas.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "exchange/cad_enlace.h"
#include "commands/dxf_exporta.h"
#include "commands/dxf_importa.h"
#include "core/estado.h"
#include "view/redibujo.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Dxf(Tabla_Filas& t) {
    t.Codigos({L(Cod::Importar_DXF)}, [](const QString&) {
        const int32_t antes = Doc.NDibujos;
        Leer_DXF();
        // The drawing read is shown whole, framed after every question of the import (points
        // removed as repeated change its extents).
        if (Doc.NDibujos > antes) Vista_Refresca();
    });
    t.Codigos({L(Cod::Exportar_DXF_en_planta)}, [](const QString&) {
        int16_t tres_d = 0;
        DXF_Exporta(tres_d);
        Dibuja(0, 0);
    });
    t.Codigos({L(Cod::Exportar_DXF_en_3D)}, [](const QString&) {
        int16_t tres_d = -1;
        DXF_Exporta(tres_d);
        Dibuja(0, 0);
    });
    auto producto = [](const QString& c) {
        QString codigo = c;
        Cad_Pon(codigo);
    };
    t.Rango(L(Cod::AutoCad_2010_12_x32), L(Cod::ZWCAD_2019_x64), producto);
    t.Rango(L(Cod::ZWCAD_2017_x32), L(Cod::AutoCad_2021_x64), producto);
    t.Codigos({L(Cod::Enviar_el_trabajo)}, [](const QString&) {
        Exportar_Autocad();
        Dibuja(0, 0);
    });
    for (const char* c : {Cod::Leer_el_dibujo, Cod::Copiar_una_polilinea, Cod::Leer_todos_los_documentos,
                          Cod::Copiar_la_seleccion, Cod::Tomar_los_bloques, Cod::Analizar_el_dibujo})
        t.Codigos({L(c)}, [](const QString& c) { Cad_Tomar(c); });
}

void Pasos_Dxf(Pasos_Tablas& p) {
    // Each polyline picked goes to the CAD program; the command stays.
    p.Cadena.Pon({L("Cad_pol_pegar")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Cad_Exportar_Pol(Inter.Pol_Pulsada);
    });
}

} // namespace qlm
