// The terrain triangle under the cursor, its deletion and the flip of a diagonal; the contour
// line under the cursor.
#pragma once

#include "work/sel_indices.h"

#include <cstdint>

namespace qlm {

// The grid box of triangle t of the active drawing and its test point (the nearest-triangle
// scan's); false when a corner is not a point.
bool Triangulo_Cajas(int32_t t, Rejilla_Cajas::Caja& caja, Rejilla_Cajas::Caja& centro);

// The triangle holding (x, y) where the triangles are drawn: in the plan the first one, in the
// turned 3D view the one painted over the others there; -1 when none does.
int32_t MDT_tocado_Vista(double x, double y);
// The true plan position of the drawn position (x, y) of triangle t: the point of the terrain
// under the pointer. False for a triangle drawn without area.
bool Tri_Vista_A_Plano(int32_t t, double x, double y, double& px, double& py);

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
