// A polyline inserted into the active drawing's terrain model as a breakline.
#pragma once

#include <cstdint>

namespace qlm {

// Inserts polyline `pol` into the active drawing's terrain model as a breakline: its vertices
// become points of the model (a vertex without height takes the model's) and its sides become
// sides of triangles. Errors reach the caller.
void MDT_inserta_pol(int32_t pol, int16_t bandera);

} // namespace qlm
