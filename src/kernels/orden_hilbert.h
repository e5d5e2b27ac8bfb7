// The order in which the Delaunay core inserts its points: rounds of growing size drawn at random
// (each about four times the one before), each round along a Hilbert curve. Consecutive points lie near
// each other, so each is found a few steps from the last, and the random rounds keep the number of
// edge flips per point small whatever the layout (rows of points on lines included).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qlm {

// The positions 0..n-1 of the points (x[k * paso], y[k * paso]) in insertion order. The same
// points always give the same order.
std::vector<int32_t> Orden_Insercion(const int32_t* x, const int32_t* y, int32_t n, size_t paso = 1);

} // namespace qlm
