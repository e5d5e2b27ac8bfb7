// Choice of the height colour ramp of the coloured painters from the sign of the heights.
#pragma once

namespace qlm {

// Heights all below zero: the blue ramp when the drawing's key "Tierras" is 1, else white-blue;
// heights on both sides of zero: the drawing's own ramp; otherwise the red ramp when "Tierras"
// is 1, else the warm ramp.
void Colores_Pon();

} // namespace qlm
