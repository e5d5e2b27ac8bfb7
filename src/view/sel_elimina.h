// Deleting the selection: the one delete routine of the program.
#pragma once

#include <cstdint>
#include <span>

namespace qlm {

struct Trabajo;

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

// The polylines of `t` once the points `borra` (ascending, no repeats, within 1..n_antes, the
// point count before the delete) are gone, `t.NPuntos` being the count after: vertices deleted or
// out of range are dropped and the others renumbered; a polyline that lost vertices and kept
// fewer than 2 goes, and those after it close up.
void Sel_Polilineas_Sin_Puntos(Trabajo& t, std::span<const int32_t> borra, int32_t n_antes);

} // namespace qlm
