// What the painters read of subsystems that keep their own state: the selection lists and the
// road switches. One place, so the painters do not depend on how those subsystems store them.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm::pinta {

std::vector<int32_t> Sel_Polilineas();
std::vector<int32_t> Sel_Puntos();
std::vector<int32_t> Sel_Textos();

} // namespace qlm::pinta
