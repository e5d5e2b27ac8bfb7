// The plan position a click names. With the 3D view open the picture is turned: a click lies in
// the projection, not on the plan, so only an existing point or a typed position can give a plan
// position there.
#pragma once

#include <cstdint>

namespace qlm {

// Rewrites (x, y), the click's position in the picture, with the plan position it names:
// - a typed position, as typed, while the 3D view is open (`punto` becomes 0: a point looked for
//   around typed plan coordinates in the turned picture is no point of the click);
// - the true place of `punto` when the caller found one under the click (1..NPuntos);
// - with the plan on screen, the click itself;
// - with the 3D view open, the true place of the point the snap shows under the pointer, which
//   `punto` then names.
// A bare click in the 3D view names nothing: the user is told, (x, y) stay, and false returns.
bool Clic_En_Planta(double& x, double& y, int32_t& punto);
bool Clic_En_Planta(double& x, double& y);

// The same for the pointer as it moves, for a preview that changes the work as it follows: a
// bare position in the 3D view names nothing, quietly.
bool Puntero_En_Planta(double& x, double& y);

} // namespace qlm
