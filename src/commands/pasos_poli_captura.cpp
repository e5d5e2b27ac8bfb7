// Step of the capture of the roto-translations: each click fills the step awaited.
#include "commands/pasos.h"
#include "model/rototraslacion.h"

namespace qlm {

void Pasos_Poli_Captura(Pasos_Tablas& p) {
    p.Cadena.Pon({QStringLiteral("Captura_Pasos")}, [](Paso_Clic& c) { Captura_Clic(c.X, c.Y); });
}

} // namespace qlm
