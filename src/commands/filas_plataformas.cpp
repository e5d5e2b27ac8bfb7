// Platforms in the command chain: a closed polyline picked on a terrain model becomes a platform
// with its slopes (5403, 5411 keeping one isolated platform) or is balanced between cut and fill
// (5407).
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "road/plataforma_construye.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Plataformas(Tabla_Filas& t) {
    Fila_Iniciar(t, {L(Cod::Plataforma)}, L("MDT"), L("Plataforma"), L("POL"), L("P1"), QString());
    Fila_Iniciar(t, {L(Cod::Plataforma_automatica)}, L("MDT"), L("Plataforma auto"), L("POL"), L("P1"), QString());
    Fila_Iniciar(t, {L(Cod::Compensar_plataforma)}, L("MDT"), L("Plataforma_Comp"), L("POL"), L("P1"), QString());
}

void Pasos_Plataformas(Pasos_Tablas& p) {
    auto paso = [&p](const char* clave, void (*accion)(int32_t)) {
        p.Cadena.Pon({L(clave)}, [accion](Paso_Clic&) {
            const int32_t pol = Inter.Pol_Pulsada;
            if (pol > 0) accion(pol);
            Orden_Termina(0);
        });
    };
    paso("Plataforma", [](int32_t pol) { Plataforma1(pol, false); });
    paso("Plataforma auto", [](int32_t pol) { Plataforma1(pol, true); });
    paso("Plataforma_Comp", [](int32_t pol) { Plataforma_Compensa(pol); });
}

} // namespace qlm
