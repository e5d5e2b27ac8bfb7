// Painters not filled in yet: they draw nothing.
#include "view/pintores.h"

namespace qlm {

void Dibuja_Textos(Picture&) {}
void Dibuja_Textos_Sel(Picture&, double, int) {}
void Dibuja_1_texto(Picture&, int32_t, int, int) {}
void Dibuja_Bloques(Picture&, int) {}

} // namespace qlm
