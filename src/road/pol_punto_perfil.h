// Section places marked on a plan polyline: a vertex coded "@" asks the cross-section commands
// for a complementary section there.
#pragma once

#include <cstdint>

namespace qlm {

// The foot of the perpendicular from the picked place onto polyline `pol` becomes a new vertex
// coded "@" (height 0, on the polyline's layer); a foot that falls on an existing vertex (within
// 10 pixels, or 0.03 when a point was snapped) marks that vertex instead. With `pto` above 0 the
// place is that point, whose coordinates come back in X and Y. Of two segments the nearer foot
// wins; at equal distances the earlier segment.
void Pol_Inserta_Punto_Perfil(int32_t pol, int32_t pto, double& X, double& Y);

} // namespace qlm
