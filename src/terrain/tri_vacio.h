// Command 2614: the triangular gaps of the terrain model (three border sides closing on each
// other, with no model vertex inside) become triangles; the larger holes go to the hole filler.
#pragma once

#include <cstdint>

namespace qlm {

// `interactivo` -1 shows the messages, draws each triangle found and redraws at the end.
void MDT_busca_tri_vacio(int16_t interactivo);

} // namespace qlm
