// Painters not filled in yet: they draw nothing.
#include "view/pintores.h"

namespace qlm {

void Dibuja_Polilinea1(Picture&, int, int32_t) {}
void Dibuja_Puntos1(Picture&, int, int32_t) {}
void Dibuja_Textos(Picture&) {}
void Dibuja_Textos_Sel(Picture&, double, int) {}
void Dibuja_1_texto(Picture&, int32_t, int, int) {}
void Dibuja_Bloques(Picture&, int) {}
void Dibuja_Pol_Vertices(Picture&) {}
void Arco_Dibuja_Pol(Picture&, double, double, double, double, int32_t) {}
void Arco_Medio(Picture&, double, double, double, double, int32_t) {}
void Arco_Tres_Puntos(Picture&, double, double, double, double, double, double, int32_t) {}

} // namespace qlm
