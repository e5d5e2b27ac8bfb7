// Step of the region command: each click builds the closed region around it.
#include "commands/clic_planta.h"
#include "commands/pasos.h"
#include "model/region_contorno.h"

namespace qlm {

void Pasos_Poli_Region(Pasos_Tablas& p) {
    p.Cadena.Pon({QStringLiteral("Contorno")}, En_Planta([](Paso_Clic& c) { Contorno(c.X, c.Y); }));
}

} // namespace qlm
