#include "view/pinta_enlaces.h"

namespace qlm::pinta {

// The selection lists are not kept yet: nothing is selected.
std::vector<int32_t> Sel_Polilineas() { return {}; }
std::vector<int32_t> Sel_Puntos() { return {}; }
std::vector<int32_t> Sel_Textos() { return {}; }

} // namespace qlm::pinta
