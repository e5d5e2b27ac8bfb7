// The integer units both terrain triangulations decide on: tenths of a millimetre from an origin
// point. Points closer than that are one; three on one line in these units make no triangle, and
// such a line lies well within the half millimetre by which a point on a side counts as on it
// (kernels/sobre_lado.h), so the triangulations never take a point farther off for one on it.
#pragma once

#include <cmath>

namespace qlm {

inline constexpr double MDT_Unidades_Por_Metro = 10000;

// Coordinate v in whole units from `origen` (rounded to the nearest, halves to even).
inline double MDT_Unidades(double v, double origen) { return std::nearbyint((v - origen) * MDT_Unidades_Por_Metro); }

} // namespace qlm
