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
// Shows polyline `nueva` (0: the last one), just made or extended, over the picture without
// clearing it, with its vertex points laid over it as a full redraw lays points over lines (new
// points included). When the polylines were hidden, their display comes on and the light redraw
// shows them all.
void Vista_Dibuja_Polilineas(int32_t nueva = 0);
} // namespace qlm

namespace qlm {
// Refits the view to the active drawing and redraws.
void Vista_Refresca();
} // namespace qlm
