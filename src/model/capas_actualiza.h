// Bringing the layer records of the active drawing up to date after wholesale changes.
#pragma once

#include <cstdint>

namespace qlm {

// Makes sure the drawing has a layer (a first layer "Puntos", on, yellow, made current, when
// NCapas is 0) and refreshes the layer list.
void CAPAS_ACTUALIZA(int16_t bandera = 0);

} // namespace qlm
