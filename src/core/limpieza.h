// Clearing parts of the active drawing.
#pragma once

namespace qlm {

// Clears the contour set: no contours, the contour-line array holds element 0 only.
void Borra_Curvado();

// Clears the triangle set: NTri = -1, the triangle arrays hold element 0 only (value 0).
void Borra_MDT();

} // namespace qlm
