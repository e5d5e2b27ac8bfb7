// The stake-out drawings of the road axes: for each axis polyline drawn on a layer that is on,
// the plan drawing of the work named "Replanteo Eje <n>" is laid in red over the picture, and
// with several axes the current one is drawn again on top.
#pragma once

namespace qlm {

// Paints into the drawing picture; a step that fails is passed over. Leaves the current point
// code empty, or "-1" when some drawing was painted.
void Replanteo_Eje_Dibuja();

} // namespace qlm
