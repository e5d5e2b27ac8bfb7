// The formwork command ("Encofrado", command 5412): a click on a polyline lays out the props and
// battens under it on ten new layers and lists the pieces.
#pragma once

#include <cstdint>

namespace qlm {

// The take-off on polyline p of the active drawing: asks the pieces allowed and the start X,
// appends the ten layers, the points and lines of the pieces, and shows the listing. Nothing for
// a polyline beyond the drawing's or a cancelled dialog.
void Encofrado(int32_t p);

// The step of the click: stores the active drawing, runs the take-off and redraws.
void Encofrado_Haz(int32_t p);

} // namespace qlm
