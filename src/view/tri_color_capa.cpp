#include "view/tri_color_capa.h"

namespace qlm {

bool Tri_Color_Por_Pol_Activo() { return W.Ver_Flags.Terreno.MDT_Coloreado > 4; }

} // namespace qlm
