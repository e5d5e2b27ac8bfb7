// The vertex filter: points of polyline vertices that add little to the shape (short, nearly
// straight pairs of sides) are deleted, pass after pass, until a pass finds none.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// The middle vertices (0-based) chosen in one pass over a chain: of the non-overlapping triples
// (0,1,2), (3,4,5), ... whose last vertex is not the chain's last, those whose deflection is below
// `angulo_min` gons and whose two sides are together at most `distancia_min` long. A kernel.
std::vector<int32_t> Filtro_Candidatos(std::span<const double> X, std::span<const double> Y, double distancia_min,
                                       double angulo_min);

// The command: `curvas` -1 filters the polylines of one or two contour layers chosen in the
// dialog, any other value those on the layers that are on.
void Filtrar_Polis(int16_t curvas);

} // namespace qlm
