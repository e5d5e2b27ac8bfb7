// Small triangulations through the classic engine with the sides of one polyline forced: the
// terrain model of a polyline's own vertices, and the re-triangulation of the hole that a
// breakline leaves in the model.
#pragma once

#include "core/arreglo.h"

#include <cstdint>

namespace qlm {

// Triangulates the vertices of polyline `pol` with its sides forced (and the segment desde-hasta
// when both are above 0). `anadir` -1 appends the triangles after the model (from index 0 when
// there is none); any other value replaces the model.
void MDT_Pol(int32_t pol, int16_t anadir, int32_t desde, int32_t hasta);

// Re-triangulates the closed outline held in the scratch polyline 0 with the breakline
// desde-hasta forced. `n` receives the upper index of T1..T3 (point indices of the drawing); 0
// with fewer than three points, 0 or less when the engine gives nothing (T1..T3 then untouched).
void MDT_Rotura(int32_t& n, Arreglo<int32_t>& T1, Arreglo<int32_t>& T2, Arreglo<int32_t>& T3, int32_t desde,
                int32_t hasta);

} // namespace qlm
