// Breakline insertion of the triangulation: a segment between two points becomes a side of the
// terrain model, through the breakline engine (the triangles it crosses are replaced in their
// slots by the triangulation of the two sides of the segment).
#pragma once

#include <cstdint>

namespace qlm {

// Inserts the segment desde-hasta into the triangle arrays. Nothing happens when there is no
// model, when the segment already is a side or when the model cannot take it (it leaves the
// model). Two crossed triangles have their diagonal swapped in place with the corner orders of
// the classic swap; slots that were no triangle are dropped when anything changed.
void Calcula_Triang_con_Rotura1(int32_t desde, int32_t hasta, int32_t numero = 0);

} // namespace qlm
