// Densifying the terrain model: triangles whose longest side reaches a maximum are split at its
// midpoint, together with the triangle across that side, pass after pass.
#pragma once

namespace qlm {

// Command 2617: asks for the maximum side and splits until no pass adds a point. New points go to
// the layer "MDT_Inserta" with the height of the plane of the split triangle.
void MDT_Subdidvidir();

} // namespace qlm
