// Deleting the selection: the one delete routine of the program.
#pragma once

#include <cstdint>

namespace qlm {

// Deletes the selected entities of the kinds whose flag is 1 (points, polylines, texts,
// triangles), renumbers every point reference of the polylines and triangles that remain, and
// empties the selection. Deleting points also deletes the vertex points of selected polylines;
// then `triangulos` comes back 0. The new arrays are built apart and put in place together, so a
// failure leaves the drawing and the selection as they were. `redibuja`: in, -1 asks for the
// light redraw; out, -1 when the drawing area needs no further redraw, 0 when the caller must
// redraw.
void Sel_elimina(int32_t puntos, int32_t polilineas, int32_t textos, int32_t& triangulos, int16_t& redibuja);

// The usual call: the four flags by value and the light redraw afterwards.
void Sel_elimina(int32_t puntos, int32_t polilineas, int32_t textos, int32_t triangulos);

} // namespace qlm
