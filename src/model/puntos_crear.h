// A point made by a click, with the height rule of the pending command (Cota_Modo).
#pragma once

#include <cstdint>

namespace qlm {

// Appends a point at (x, y) on the current layer: height 0 (rule 0), the fixed height
// Cota_Puntos_Crear (1), a height asked for the point (2) or 0 where no terrain height is known (3).
void Puntos_Crear(double x, double y, int16_t bandera);

} // namespace qlm
