// The cut and fill areas between the two terrain lines of a cross section, measured in the active
// drawing: each piece becomes a filled closed polyline on the layer "Desmonte" or "Terraplen", and
// the two totals are written under the section.
#pragma once

#include <cstdint>

namespace qlm {

// Measures between ground line `g` (polyline 1 in the callers) and design line `d` (2): `des` the
// cut (ground above design), `terr` the fill. With fewer than 3 vertices in either line nothing is
// measured and both outputs keep their values. The labels take the X and height of the drawing's
// second text; a drawing with fewer than two texts takes the left end of the lines and `altura`
// (2 when 0).
void Superf_dos_Pol0(int32_t g, int32_t d, double altura, double& des, double& terr);

} // namespace qlm
