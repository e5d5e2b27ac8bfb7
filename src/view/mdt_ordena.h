// Painting order of the terrain model's triangles.
#pragma once

#include "core/arreglo.h"

#include <cstdint>

namespace qlm {

// Puts the triangles of a model just computed into order (the same triangles, permuted, by the
// keys of Claves_MDT); equal keys keep their order. The terrain computations call it on the model they
// have just made; the painting orders the user asks for are those of en3d_orden.h.
void MDT_Ordena_X(const Arreglo<double>& coordenada, int16_t bandera);

} // namespace qlm
