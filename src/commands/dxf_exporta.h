// The export of the active drawing to a DXF file (commands 1411 in plan, 1412 with heights): the
// road axis added, the options asked, layers, text styles and block definitions written, then the
// chosen entity families, and the work put back exactly as it was: no drawing added, no change
// counted.
#pragma once

#include <cstdint>

namespace qlm {

// `tres_d` -1 writes heights, 0 writes every height of polylines, contours and triangles as 0; the
// options dialog may change it.
void DXF_Exporta(int16_t& tres_d);

} // namespace qlm
