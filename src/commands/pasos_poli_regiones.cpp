// Steps of the commands that take a picked polyline as a region: the points inside selected, the
// points outside or inside deleted, the inside emptied, and points at its crossings.
#include "commands/cruz_ventana.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "commands/sel_ventana.h"
#include "work/seleccion_estado.h"
#include "commands/seleccion_ops.h"
#include "terrain/poli_vaciar.h"

namespace qlm {

void Pasos_Poli_Regiones(Pasos_Tablas& p) {
    const auto L = [](const char* s) { return QString::fromUtf8(s); };
    // The selection made stays; the command ends whatever the click hit.
    p.Cadena.Pon({L("Selecciona_int_Pol")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) {
            Sel_Ptos_Interior_Pol(Inter.Pol_Pulsada);
            if (Seleccion.NSelPto > 0) Seleccion_Marca();
        }
        Orden_Termina(-1);
    });
    const auto borra_region = [](int16_t dentro) {
        return [dentro](Paso_Clic&) {
            const int32_t pol = Inter.Pol_Pulsada;
            if (pol < 1) return;
            Deshacer_Orden();
            Selecciona_Puntos_Region(pol, dentro);
            Orden_Termina(0);
        };
    };
    p.Cadena.Pon({L("Elimina_ptos_ext_Pol")}, borra_region(0));
    p.Cadena.Pon({L("Elimina_ptos_int_Pol")}, borra_region(-1));
    p.Cadena.Pon({L("Eliminar_int_Pol")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Poli_Recorta(Inter.Pol_Pulsada);
    });
    p.Cadena.Pon({L("Intersecc_Poli")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Intersecciones_a_Pol(Inter.Pol_Pulsada);
    });
}

} // namespace qlm
