// Holes of the terrain model: looking triangles up by their corners, filling the holes its
// border encloses, and putting the triangles in order.
#pragma once

#include <cstdint>

namespace qlm {

// -1 when some triangle (corners all in 1..NPuntos) has exactly the corners a, b, c in any order.
void Tri_mira_si_existe(int32_t a, int32_t b, int32_t c, int16_t& resultado);

// Chains the border sides of the model into closed loops, each appended as a polyline on the
// current layer; a loop that holds no triangle is a hole: it is triangulated through the classic
// engine, its triangles appended to the model and its polyline removed again.
void MDT_perimetros_internos_vacios();

// The triangles in order of the mean X of their corners (the same triangles, permuted).
void MDT_Ordena();

} // namespace qlm
