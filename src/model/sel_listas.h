// Selection lists rebuilt from one scratch mark per entity: ascending, without repeats.
#pragma once

#include "core/arreglo.h"

#include <cstdint>
#include <vector>

namespace qlm {

using Sel_Marcas = std::vector<char>;

// The list becomes every marked index from `desde` on, ascending; `n` its count.
void Sel_Lista_De_Marcas(const Sel_Marcas& m, int32_t& n, Arreglo<int32_t>& l, size_t desde = 1);
// Marks the entries 1..n of the list that are indices from `desde` up to the marks' size.
void Sel_Marca_Lista(const Arreglo<int32_t>& l, int32_t n, Sel_Marcas& m, int32_t desde = 1);

// The selected points become the union of the selected points and the selected polylines'
// vertices.
void Seleccion_Puntos_de_Pol();

} // namespace qlm
