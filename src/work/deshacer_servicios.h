// What an undo step applied in place asks of the engines above the work: before it, the pictures
// and caches that keep copies of the point and triangle arrays let go of them (their contents are
// stale after it); after a slot taken while the drawing held contour lines is restored, the lines
// are worked out again. Servicios_Conecta (app/servicios.cpp) connects both; the seams' test names
// any left unset.
#pragma once

#include "core/servicio.h"

namespace qlm {

struct Servicios_Deshacer {
    Entrada<void()> Copias_Suelta{"Servicios_Deshacer", "Copias_Suelta"};
    Entrada<void()> Curvado_Repone{"Servicios_Deshacer", "Curvado_Repone"};
};

Servicios_Deshacer& Deshacer_Servicios();

} // namespace qlm
