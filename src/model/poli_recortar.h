// Extending, trimming and prolonging picked polyline segments, and a point at the crossing of two
// segments' lines. Moving an end moves the point the vertex refers to, so every polyline through
// that point follows; heights never change.
#pragma once

#include <cstdint>

namespace qlm {

// Moves point `movido` (the picked segment's end nearer the click; `otro` its other end) onto the
// nearest crossing of the segment's line with a segment of polyline `borde`.
void Alargar(int32_t borde, int32_t movido, int32_t otro);

// Moves point `movido` onto the line of the guide segment (Rayo_Pto1, Rayo_Pto2).
void Rayo(int32_t movido, int32_t otro);

// Cuts polyline `pol`, picked on its segment `lo`-(`lo`+1) at (x, y), against polyline `corte`:
// the stretch between the nearest crossing before the click and the nearest after it goes (to the
// polyline's end where a side has no crossing). The cut ends become new points with heights
// interpolated along the trimmed segments; a polyline cut on both sides becomes two. Points no
// polyline uses any more are deleted.
void Recortar(int32_t corte, int32_t pol, int32_t lo, double x, double y);

// Asks the distance and moves point `movido` away from `otro` by it along their line.
void Prolongar_Segmento(int32_t movido, int32_t otro);

// A point "Inters" (height 0, current layer) where the guide segment's line crosses the line a-b.
void Intersec_CreaP(int32_t a, int32_t b);

} // namespace qlm
