// Deleting repeated points from the active drawing.
#pragma once

#include <cstdint>

namespace qlm {

// Deletes every point that repeats an earlier one (in X order): within 0.0001 m in 3D when
// `en_3d` is -1, within 0.001 m in plan when `en_planta` is -1. Polyline vertices and triangle
// corners that named a deleted point name the point kept instead. No dialog, no report.
void Limpiar_3D(int16_t en_3d, int16_t guarda, int16_t en_planta);

} // namespace qlm
