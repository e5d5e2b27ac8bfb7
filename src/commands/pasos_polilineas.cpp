// Clicks of the commands that act on one picked polyline: the press hands the polyline under the
// cursor over in `Pol_Pulsada`, and the release runs the tool on it.
#include "view/interaccion.h"
#include "commands/iniciar.h"
#include "commands/pasos.h"
#include "commands/sel_enfoca.h"
#include "model/arbol_navega.h"
#include "model/capa_elimina.h"
#include "view/desplazamiento.h"

namespace qlm {

void Pasos_Polilineas(Pasos_Tablas& p) {
    // Locate (0) or modify (1) the picked polyline in the polyline locator; the command ends
    // whether or not the click was on a polyline.
    const auto enfoca = [](int16_t modo) {
        return [modo](Paso_Clic&) {
            const int32_t pol = Inter.Pol_Pulsada;
            if (pol > 0) Enfocar_Polilinea(pol, modo);
            Orden_Termina(0);
        };
    };
    p.Cadena.Pon({QStringLiteral("Polilineas_Enfoca")}, enfoca(0));
    p.Cadena.Pon({QStringLiteral("Polilineas_Modifica")}, enfoca(1));
    // Copy the picked polyline into another drawing of the work; the command stays for the next.
    p.Cadena.Pon({QStringLiteral("Copia_Polilinea")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) Polilinea_a_Copiar(pol);
    });
    // The layer of the picked polyline is deleted with everything on it; the command ends.
    p.Cadena.Pon({QStringLiteral("Pol_Elimina_por_Capa")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) {
            Capa_Elimina_por_Pol(pol);
            Dibuja_Simple();
        }
        Orden_Termina(0);
    });
}

} // namespace qlm
