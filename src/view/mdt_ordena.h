// Painting order of the terrain model's triangles and the switch to the terrain display after a
// model is computed.
#pragma once

#include "core/arreglo.h"

#include <cstdint>

namespace qlm {

// Puts the triangles into painting order (the same triangles, permuted): with `bandera` -1 by the
// height of each triangle at its centroid (the mean of its corners' `coordenada`), otherwise by
// the mean of the given coordinate; equal keys keep their order.
void MDT_Ordena_X(const Arreglo<double>& coordenada, int16_t bandera);

// After a terrain computation: with triangles, the model is shown; with none, "No hay MDT creado".
void Renderizado_comprueba(int16_t modo, int16_t avisa);

} // namespace qlm
