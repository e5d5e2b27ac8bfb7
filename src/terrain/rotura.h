// Breakline insertion: a segment between two points becomes a side of the terrain model, by
// swapping the diagonal of two crossed triangles or by re-triangulating the region the segment
// crosses with the segment forced.
#pragma once

#include "core/arreglo.h"

#include <cstdint>
#include <vector>

namespace qlm {

// One triangle during an insertion: which of its sides the segment crosses, its corners and its
// position in the triangle arrays.
struct Triangulo_Rotura {
    int16_t Cruza_12 = 0; // side first-second crossed (-1)
    int16_t Cruza_31 = 0; // side third-first
    int16_t Cruza_23 = 0; // side second-third
    int32_t P1 = 0, P2 = 0, P3 = 0;
    int32_t Indice = 0;
};

// Inserts the segment desde-hasta into the triangle arrays and compacts them. Nothing happens
// when there is no model or the segment already is a side.
void Calcula_Triang_con_Rotura1(int32_t desde, int32_t hasta, int32_t numero = 0);

// The outline of the crossed triangles, walked from the first uncrossed side: contorno(1..n).
void Saca_Perimetro(const std::vector<Triangulo_Rotura>& cruzados, int32_t& n, std::vector<int32_t>& contorno);

} // namespace qlm
