// The grade line of the example road: the longitudinal drawing "Rasante Eje 1" with the terrain
// along the computed axis and a grade line whose inner vertices carry the Kv of their vertical
// curves.
#pragma once

#include <cstdint>

namespace qlm {

// Appends the drawing to the work; the axis is polyline `eje` of the active (plan) drawing, whose
// terrain model gives the elevations. The active drawing does not change.
void Ejemplo_Rasante_Anade(int32_t eje);

} // namespace qlm
