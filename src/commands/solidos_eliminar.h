// Removal of 3D objects: every wall, solid and building on the layers that are on (5135/5136),
// or the one object the user picks (5137/5138, "Elimina_Un_Solido").
#pragma once

#include <cstdint>

namespace qlm {

// Removes, after one confirmation, the "BIM" points on layers that are on and the polylines
// there that use a "BIM" point; other polylines stay, whatever their vertex counts.
void Solidos_Eliminar();

// Removes the object of the picked polyline `pol` (the ends of its picked segment are the
// picker's): its faces and "BIM" points; `pol` becomes the face it started from. Ends the command
// when something was removed; it stays armed after a refusal.
void Solidos_Eliminar_Sel(int32_t& pol);

} // namespace qlm
