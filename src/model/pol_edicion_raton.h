// The polyline segments that follow the selected points while the selection is dragged or
// turned: those with both ends selected move whole, those with one selected end stretch.
#pragma once

namespace qlm {

// Rebuilds the segment cache of the move and turn previews from the selected points (at most
// 50, and not every point of the drawing: then the cache keeps what it holds).
void Pol_Edicion_Raton();

} // namespace qlm
