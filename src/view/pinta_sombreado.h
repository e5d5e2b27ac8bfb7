// One terrain triangle filled on the drawing picture in a colour shaded by its slope (a mark that
// lasts until the next redraw).
#pragma once

#include <cstdint>

namespace qlm {

// Fills triangle t of the active model with `color` (0 = red) shaded by the slope, heights
// exaggerated by `factor` (below 1 taken as 1); `color` comes back as the shade used.
void Tri_Pinta_Sombreado(int32_t t, int32_t& color, double& factor);

} // namespace qlm
