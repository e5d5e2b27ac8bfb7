/*
 * Flips the live side dimension in Captura between -1 (on) and 0, then sets its icon to match.
 */
#include "commands/acotar_lado.h"

#include "view/sel_estado.h"
#include "work/ventana.h"

namespace qlm {

namespace {
constexpr int Icono_Acotar_Lado = 77;
}

void Acotar_Lado_Pol() {
    Captura.Acotar_Lado_Activo = Captura.Acotar_Lado_Activo == -1 ? 0 : -1;
    Acotar_Lado_Pol_Pon();
}

void Acotar_Lado_Pol_Pon() { Ventana().Icono_Pulsado(Icono_Acotar_Lado, Captura.Acotar_Lado_Activo != 0); }

} // namespace qlm
