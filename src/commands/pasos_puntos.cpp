// Steps of the click commands on single points: moving a point, its height and deleting it.
#include "commands/pasos.h"
#include "model/punto_mover.h"
#include "model/puntos_clic.h"

namespace qlm {

void Pasos_Puntos(Pasos_Tablas& p) {
    const auto L = [](const char* s) { return QString::fromUtf8(s); };
    // The point waits for its new place: every move drags it with what hangs on it.
    p.Previa_A.Pon({L("seleccion_mover_Pto")}, [](Paso_Clic& c) { Mover_Punto_Arrastra(c.X, c.Y); });
    p.Cadena.Pon({L("MoverPunto")}, [](Paso_Clic& c) { Pto_cercano_Mover(c.X, c.Y); });
    p.Cadena.Pon({L("CambiarCota")}, [](Paso_Clic& c) { Pto_cercano_COTA(c.X, c.Y); });
    p.Cadena.Pon({L("Puto_Elimina")}, [](Paso_Clic& c) { Pto_cercano_Elimina(c.X, c.Y); });
}

} // namespace qlm
