// Whether a polyline of a kind exists in the active drawing.
#pragma once

#include <cstdint>

namespace qlm {

// -1 when a polyline of kind `tipo` exists (its index in `indice`), else 0. A polyline with
// fewer than two vertices asks for the polyline repair; one without a vertex array for the
// layer repair too.
int16_t Poli_Tipo_Hay(int32_t tipo, int32_t& indice);
// -1 when a road axis polyline (kind -3001 to -3099) exists.
int16_t Poli_Eje_Hay(int32_t& indice);

} // namespace qlm
