// The shades of the terrain triangles in the 3D view, kept between redraws. A triangle's shade
// comes from its true coordinates and the exaggeration alone (the light turns with the model), so
// a turn of the view leaves every shade as it was: they are worked out once, in triangle order,
// and taken again until the triangles, the points or the exaggeration change.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

// The shade of each triangle 0..NTri as Tri_Llanura gives it in the 3D view (with no factor), or
// -1 for a triangle whose corners lie beyond the point arrays (its shade is taken from the
// corners the painter has). Null while the 3D view is off or there are no triangles.
const std::vector<float>* En3D_Llanuras();

// The mark of the model the shades were made for: the count and every corner of the triangles,
// every coordinate of the points and the exaggeration. Any change to them changes the mark.
uint64_t En3D_Llanuras_Sello();

} // namespace qlm
