// The terrain painters of the triangles: the outlines of every triangle (Dibuja_Triangulos2), the
// triangles filled by the terrain drawing method or by the colour zones of closed polylines
// (Dibuja_Triangulos). Mode 0 paints every triangle; any other mode only those touched by the
// current edit (Tri_Afectados); mode 2 paints them in the background colour.
#pragma once

#include <cstdint>

namespace qlm {

class Picture;

void Dibuja_Triangulos2(Picture& pic, int modo);
// Returns the number of colour zones when the zones were rebuilt, -1 otherwise.
int32_t Dibuja_Triangulos(Picture& pic, int modo);

} // namespace qlm
