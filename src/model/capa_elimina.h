// Deleting one layer of the active drawing with everything on it.
#pragma once

#include <cstdint>

namespace qlm {

// Removes layer n with its polylines, points and texts (through the selection delete, so the
// other polylines and the triangles that used a deleted point lose it and every point reference
// is renumbered), lowers the layer numbers above n and closes the gap in the table. The current
// layer keeps its number, bounded to NCapas. Nothing happens for n outside 1..NCapas. The layer
// list is left to the caller.
void Capa_Elimina(int32_t n);

// Deletes the layer of polyline p (with everything on it) and marks the layer list out of date.
void Capa_Elimina_por_Pol(int32_t p);

} // namespace qlm
