// Locating a point on the terrain model.
#pragma once

#include <cstdint>

namespace qlm {

// The first triangle, from `inicio` on, that contains (x, y) (edges included); -1 when none does.
int32_t MDT_tocado(double x, double y, int32_t inicio = 0);

} // namespace qlm
