// Many marks of one kind painted at once: the boxes that mark selected points and the segments that
// mark selected triangles. A large selection (a window over a dense survey) gives hundreds of
// thousands of them, so they are painted by strips of rows on a few threads, each strip going
// through all of them in their order with its own painter clipped to its rows. Every pixel then
// ends as one painter going through them in order would leave it.
#pragma once

#include "platform/picture.h"

#include <QLineF>
#include <QRectF>
#include <cstdint>
#include <span>

namespace qlm {

// Each box in turn, filled in `relleno` and outlined in `contorno`, as Caja(relleno, filled) then
// Caja(contorno, outline) on the picture leave it: pen, fill state and draw mode from the picture
// (its draw mode the copy pen). The current position ends at the last box's second corner.
void Pinta_Cajas_Marcadas(Picture& pic, std::span<const QRectF> cajas, int32_t relleno, int32_t contorno);

// Each segment in colour `color`, as Line on the picture leaves it (copy pen). The current position
// ends at the last segment's end.
void Pinta_Segmentos(Picture& pic, std::span<const QLineF> segmentos, int32_t color);

} // namespace qlm
