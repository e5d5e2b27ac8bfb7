// Deleting one polyline through the selection's delete routine.
#pragma once

#include <cstdint>

namespace qlm {

// Makes polyline p the whole polyline selection (no points, no triangles) and deletes it with its
// vertex points; polylines and triangles that used those points are renumbered.
void Elimina_Polilinea(int32_t p);

} // namespace qlm
