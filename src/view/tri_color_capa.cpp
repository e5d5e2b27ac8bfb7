/*
 * Tests the MDT_Color_Por_Pol switch, which is on only at -1.
 */
#include "view/tri_color_capa.h"

namespace qlm {

bool Tri_Color_Por_Pol_Activo() { return W.MDT_Color_Por_Pol == -1; }

} // namespace qlm
