// The stake-out plan of the boxed road ("Replanteo Eje n"): slope-limit points and lines split
// into fill and cut where a side changes, change points on the platform edges, a point for every
// inner vertex of the fitted section at every station (where the section has it, crossfall and
// widening applied) with the longitudinal and cross lines, the outline of the whole road as a
// perimeter, and the slope lines of every station.
#pragma once

#include <cstdint>

namespace qlm {

// Rebuilds the stake-out plan from the station table of the last fitting; `replanteo` becomes its
// drawing index (unchanged when no station was fitted). The plan is left active and packed.
void Dibuja_Sobreanchos(int32_t& replanteo);

} // namespace qlm
