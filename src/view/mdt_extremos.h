// The height range of the terrain model.
#pragma once

namespace qlm {

// Vista_Estado.ZMax and ZMin from the corners of the triangles (both 0 without a model or with
// fewer than 2 points); a triangle with a corner outside the points is passed over and marked for
// repair.
void MaxMin_MDT();

} // namespace qlm
