// A passing mark on the drawing area.
#pragma once

#include <cstdint>

namespace qlm {

// A line between two world points on the drawing area, in the given colour (light cyan for 0),
// with the pen width and drawing mode the area has. Nothing is stored: the next redraw wipes it.
void Marca_XOR(double x1, double y1, double x2, double y2, int32_t color);

} // namespace qlm
