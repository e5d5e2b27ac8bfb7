// The boxed road of the example work: cross sections of its terrain every interval along the
// computed axis and at its special stations, the two-lane typical section of the library, and the road boxed with them (the
// fitted sections, the volumes listing and the stake-out plan).
#pragma once

#include <cstdint>

namespace qlm {

// Appends them to the work; the axis must have been computed (its station table filled) and the
// active drawing is the plan holding the terrain model. The active drawing does not change.
void Ejemplo_Cajeo_Anade();

} // namespace qlm
