// Click commands on single points: the height of the nearest point (or of the selected points)
// and deleting the nearest point.
#pragma once

#include <cstdint>

namespace qlm {

// The height of the selected points (their mean offered), or else of the point nearest to
// (x, y); the click is not used when points are selected.
void Pto_cercano_COTA(double x, double y);
// Deletes the point nearest to (x, y) with everything that renumbers after it; undoable.
void Pto_cercano_Elimina(double x, double y);
// Deletes point k the same way (nothing for k below 1).
void Pto_Elimina(int32_t k);

} // namespace qlm
