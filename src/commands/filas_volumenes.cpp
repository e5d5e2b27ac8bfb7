// Volumes, parcels and measurement: their rows in the command chain and what their clicks do in
// the mouse engine.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/interaccion.h"
#include "commands/pasos.h"
#include "commands/vista_servicios.h"
#include "core/estado.h"
#include "terrain/volumen_2_mdt.h"

namespace qlm {

void Filas_Volumenes(Tabla_Filas& t) {
    t.Codigos({L("5405")}, [](const QString&) {
        Volumen_2_MDT(0, 0);
        Vista_Refresca();
    });
}

void Pasos_Volumenes(Pasos_Tablas& p) {
    // The volume of the model inside the polyline under the click; the command stays.
    p.Cadena.Pon({L("Vol_Mdt_Pol")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Volumen_MDT_Pol(Inter.Pol_Pulsada);
    });
}

} // namespace qlm
