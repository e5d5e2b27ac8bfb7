// The pair of clicked points of the two-point commands: opening a pair at the first click,
// completing it at the next (the band that follows the pointer meanwhile is in bandas.h).
#pragma once

#include <cstdint>

namespace qlm {

// One click at the world point (x, y), already snapped by the engine. `hecho` 0: a pair was just
// opened (first click); -1: the open pair is complete (Pto1 to Pto2) and the segment finished.
void Dos_puntos_inicia(double& x, double& y, int16_t& hecho);

// Ends the rubber segment Pto1-Pto2: -1 withdraws it; any other value fixes it, and does nothing
// unless a pair is open in point-entry mode.
void Dos_puntos_haz(int16_t modo);

} // namespace qlm
