// The construction table of a polyline: its vertices numbered with their plane coordinates and
// its area below, framed, on the layer "Cuadro_Construccion".
#pragma once

#include <cstdint>

namespace qlm {

// Writes the table of polyline n with its corner at (x0, y0) and label height h (nothing when h
// is 0). One undo step; draws the texts and polylines.
void Cuadro_Construccion_Crea(int32_t n, double x0, double y0, double h);

} // namespace qlm
