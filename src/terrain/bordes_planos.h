// The triangles of no area on the model's border. Points on one line along the border of a survey
// (a breakline along its edge split at the points on it, a row of computed points) seldom fall on
// whole millimetres; rounded, the middle ones stand a fraction of a millimetre off the line, and
// the triangulation closes the border with a triangle of no area over them (two of them and one
// between, or a side's ends and the point on it). Taken off, the border runs through those points.
#pragma once

#include <cstdint>

namespace qlm {

// Takes off the border triangles of the active drawing's model whose third corner lies on their
// border side (Sobre_Lado), one after the other as each comes to the border, and compacts the
// list as its clean-up does (MDT_Limpia_Lista), moving it only from the first place that goes.
// Returns how many went; with none the list is left as it is.
int32_t Quita_Bordes_Planos();

} // namespace qlm
