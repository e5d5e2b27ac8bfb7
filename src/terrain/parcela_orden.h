// The parcel division commands: a click on a side of a closed plot divides it into equal parts
// ("ParcelacionDiv", command 5413) or into parcels of a given area ("ParcelacionPar", command
// 5414) by lines parallel or perpendicular to that side, each parcel a closed polyline on the
// layer named in the dialog, with points where the lines meet the boundary and area labels.
#pragma once

#include <cstdint>

namespace qlm {

// Divides polyline p, picked on its side from point e1 to point e2; `modo` above 0 divides into
// equal parts, otherwise by area, and comes back as the number asked. `primera` comes back as the
// polyline count before the parcels (0 when nothing was done), `angulo` and `altura` as the
// direction and height of the area labels.
void Parcela_Poli(int32_t p, int32_t e1, int32_t e2, int32_t& modo, int32_t& primera, double& angulo, double& altura);

// The step of a click: divides the polyline under it, labels the new parcels' areas and ends the
// command; a click on no polyline keeps waiting.
void Parcela_Clic(int32_t modo);

} // namespace qlm
