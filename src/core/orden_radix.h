// Stable ascending order of real keys, about linear in time (one bucket pass on the leading bits,
// then small sorts): what a stable sort with `<` gives, for the million-key sorts of large works.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// The positions 0..n-1 of `claves` in ascending key order; equal keys (0 and -0 among them) keep
// their order. Keys that are not numbers go last, in their order.
std::vector<int32_t> Orden_Estable(std::span<const double> claves);

} // namespace qlm
