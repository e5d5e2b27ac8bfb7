// The calls the interactive commands make into the view: redraws and transforms.
#pragma once

#include <cstdint>

namespace qlm {

// Full redraw of the active drawing.
void Vista_Dibuja();

} // namespace qlm

namespace qlm {
// Light redraw (clear and draw the entities again).
void Vista_Dibuja_1();
// The polyline painter draws every polyline over the picture, without clearing it.
void Vista_Dibuja_Polilineas();
} // namespace qlm

namespace qlm {
// Refits the view to the active drawing and redraws.
void Vista_Refresca();
} // namespace qlm
