// The hypsometric band painter: every triangle cut along the band levels and each piece filled
// with the colour of its level; in the 3D view each triangle's contour lines right after its
// bands. Mode 0 paints every triangle, any other mode those of Tri_Afectados, 2 in the background
// colour.
#pragma once

namespace qlm {

class Picture;

void Dibujo_Curvado_Color1(Picture& pic, int modo);

} // namespace qlm
