// The rows of the command chain and the click steps that the property panels and the settings
// dialogs answer.
#include "commands/filas.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "output/preferencias.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Paneles(Tabla_Filas& t) {
    t.Codigos({L(Cod::Propiedades_del_MDT)}, [](const QString&) { Propiedades_MDT(); });
}

void Pasos_Paneles(Pasos_Tablas& p) {
    // The polyline picked shows its dialog; the command stays for the next one.
    p.Cadena.Pon({L("Poli_Propiedades")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada >= 1) Pol_Propiedades_Muestra(Inter.Pol_Pulsada);
    });
}

} // namespace qlm
