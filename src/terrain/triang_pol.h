// Triangles of the terrain model inside or outside a polyline: each triangle is judged by one
// point inside it (halfway from its first corner to the middle of the opposite side) against the
// polyline's polygon in whole millimetres, winding fill.
#pragma once

#include <cstdint>

namespace qlm {

// Deletes the triangles inside polyline `indice` (Tri_Borra_Interior -1) or outside it (any other
// value). `forzar` -1 skips the closedness check; `sin_dibujo` 0 outlines each deleted triangle and
// redraws at the end.
void Triang_Elim_Ext_pol(int32_t indice, int16_t forzar, int16_t sin_dibujo);

// -1 when some triangle lies inside polyline `indice`, else 0.
int16_t Tri_en_Pol(int32_t indice);

} // namespace qlm
