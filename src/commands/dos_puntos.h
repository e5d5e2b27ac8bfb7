// The pair of clicked points of the two-point commands: opening a pair at the first click,
// completing it at the next, and the plain rubber line that follows the pointer meanwhile.
#pragma once

#include <cstdint>

namespace qlm {

// One click at the world point (x, y), already snapped by the engine. `hecho` 0: a pair was just
// opened (first click); -1: the open pair is complete (Pto1 to Pto2) and the segment finished.
void Dos_puntos_inicia(double& x, double& y, int16_t& hecho);

// Ends the rubber segment Pto1-Pto2: -1 withdraws it; any other value fixes it, and does nothing
// unless a pair is open in point-entry mode.
void Dos_puntos_haz(int16_t modo);

// Follows the pointer with the rubber line of an open pair (world position).
void Dos_puntos_Mueve(double x, double y);

} // namespace qlm
