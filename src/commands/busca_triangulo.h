// The terrain triangle under the cursor, its deletion and the flip of a diagonal; the contour
// line under the cursor.
#pragma once

#include "view/triangulos_indice.h"

#include <cstdint>

namespace qlm {

// The triangle under (x, y) into Captura.Tri_Senalado: the one containing it (contiene -1) or the
// one whose test point is nearest within 100 pixels (0). `marcar` -1 redraws the outline of the
// triangle marked before; `suprimir` -1 deletes the triangle found.
void Tri_Cercano(double x, double y, int16_t contiene, int16_t marcar, int16_t suprimir);

// Swaps the diagonal of the two triangles sharing the edge clicked at (x, y), when the
// quadrilateral they form is convex.
void Tri_Permuta_Diagonal(double x, double y);

// The stored contour within 3 pixels of (x, y) whose level lies strictly within one contour
// interval of z: `indice` 1..NCurvas, or 0. Untouched when contours are hidden or there are none.
void Curva_Cercana_Cota(double x, double y, int32_t& indice, double z);

} // namespace qlm
