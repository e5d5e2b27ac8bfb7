// The terrain colouring by the closed polylines of one layer, switched with that layer.
#pragma once

#include <cstdint>

namespace qlm {

// While the terrain is coloured by polylines, the triangles coloured by a polyline of `capa`
// lose that colouring. Nothing otherwise, also for a layer outside 1..NCapas.
void Tri_desac_por_pol(int32_t capa);

// While the terrain is coloured by polylines and `capa` holds a closed polyline that is not a
// terrain perimeter (kind -200), the triangle colours are marked for recomputation and the
// triangles are redrawn.
void Tri_mira_por_pol(int32_t capa);

} // namespace qlm
