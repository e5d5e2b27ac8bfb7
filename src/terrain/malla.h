// The grid mesh command: from the terrain model of the active plan drawing, a square grid of
// points every cell with the model's heights and a triangle model over them, in a new plan
// drawing or in the active one.
#pragma once

#include <cstdint>

namespace qlm {

// The grid mesh. `celda` above 0: that cell size, a new drawing named "Malla", no dialog and no
// settings (the volume between two models calls it so). 0 or less: the dialog "Malla del MDT:"
// with the settings of "Quiloma Malla". `cancela` is the caller's abort flag: the grid is made in
// one pass over the triangles, which nothing interrupts, so it is left as the caller set it. The
// drawing that receives the grid is active at the end; nothing is redrawn.
void Malla(double celda, int16_t& cancela);

} // namespace qlm
