// The highlight of a polyline on the drawing picture, and its vertices without repeats.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

// Marks polyline `indice` on the drawing picture. Modes: 0 the self-erasing highlight with the
// side under the cursor (and its dimension unless `sin_cota` is -1), 3 the picked style, 4 the
// self-erasing toggled style, 7 the panel halo.
void Polilinea_Senala(int32_t indice, int16_t modo, int16_t sin_cota);

// Vertex coordinates of polyline `indice` without consecutive repeats, in X[1..cuenta],
// Y[1..cuenta]; fewer than 2 gives cuenta = 0 and indice = 0.
void Pol_XY_sin_Repetir(int32_t& indice, int32_t& cuenta, std::vector<double>& X, std::vector<double>& Y);

} // namespace qlm
