// Painters not filled in yet: they draw nothing.
#include "view/pintores.h"

namespace qlm {

void Dibuja_Bloques(Picture&, int) {}

} // namespace qlm
