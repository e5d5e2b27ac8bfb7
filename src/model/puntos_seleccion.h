// The points a command on the selection acts on.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

// The selected points and every vertex of the selected polylines, ascending, each once; indices
// out of range are left out.
std::vector<int32_t> Puntos_De_Seleccion();

} // namespace qlm
