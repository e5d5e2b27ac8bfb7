// The least-squares traverse (command 2155): the stations typed in their window, adjusted, and
// drawn as points and a dimensioned polyline on a new layer "Poligonal".
#pragma once

namespace qlm {

void Minimos_cuadrados();

} // namespace qlm
