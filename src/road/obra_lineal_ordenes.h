// Creating or recalculating the linear work of a picked polyline through the linear-work window,
// and the common core that makes a polyline the current axis, applies the chosen curve type to
// its vertices and regenerates it.
#pragma once

#include <cstdint>

namespace qlm {

// Opens the window in mode "Recalcular" (`recalcula` not 0) or "Crear"; once confirmed the
// polyline's linear work is regenerated with its cross sections computed again.
void Clo_Obra_Lineal_Recalcula(int32_t poli, int16_t recalcula);

// Polyline `poli` (0: nothing; negative: the current axis's) becomes the current axis with the
// curve type chosen and is regenerated; a polyline that is not an axis takes the first free number.
void Clo_Obra_Lineal(int32_t poli);

} // namespace qlm
