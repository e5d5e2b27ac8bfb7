// Moving one point with the mouse: the start of the drag (the point found under the cursor, the
// undo snapshot, the engine's two-point state) and the lists of what hangs on the point, so that
// each mouse move repaints only those entities over the kept copy of the picture.
#pragma once

#include <cstdint>

namespace qlm {

// Starts the interactive move of point i (1..NPuntos): snapshot for undo, the engine waits for
// the new position under the keyword "seleccion_mover_Pto". Changes no coordinate itself.
void Mover_1P(int32_t i);

// Lists the triangles, polylines and segments that use point p and prepares the picture:
// mode 0 erases them, paints them once and keeps the clean copy; mode -1 only repaints them
// over the kept copy.
void Entidades_Mover(int32_t p, int16_t modo);

// The quick move: the point armed under the marker (the selection snap's first), else the point
// nearest to (x, y); starts its move.
void Pto_cercano_Mover(double x, double y);

// The dragged point follows the cursor: restore the clean picture, put the point at (x, y) and
// repaint what hangs on it (its block too).
void Mover_Punto_Arrastra(double x, double y);

} // namespace qlm
