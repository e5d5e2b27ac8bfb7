// Walls: the crest of a plan polyline (a raised parallel at a small distance) and the lines that
// join each foot vertex to its crest vertex.
#pragma once

#include <cstdint>

namespace qlm {

// Asks the wall's distance, height and side ("Pared:") and builds the crest and the joining
// lines of foot polyline `pie`, on the foot's layer. Settings kept under "Pared".
void PARED(int32_t pie);

} // namespace qlm
