// A breakline side split at the points of the model that lie on it: forced whole beside such a
// point it would leave a triangle with no area (the side's ends and the point), so the side
// passes through each of them. Both terrain methods and the breaklines forced by hand split their
// sides by this one rule.
#pragma once

#include "kernels/puntos_celdas.h"
#include "kernels/sobre_lado.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

// Where point p lies on the side u-v (point indices of the active drawing): its place along the
// side (Lugar_Sobre_Lado: between the ends and within half a millimetre of the line), -1
// otherwise.
double Sobre_Lado(int32_t p, int32_t u, int32_t v);

// The points of the active drawing among which sides are split.
Puntos_Por_Celdas Puntos_Para_Partir(const std::vector<int32_t>& puntos);

// Appends to `piezas` the side a-b split at the points of `puntos` that lie on it between its
// ends (Sobre_Lado), in their order along it: the side whole when none does. Of two points at one
// place along it, the lower-numbered one splits.
void Lado_Partido(int32_t a, int32_t b, const Puntos_Por_Celdas& puntos, std::vector<std::pair<int32_t, int32_t>>& piezas);

} // namespace qlm
