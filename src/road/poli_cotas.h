// The lowest, highest and mean height of a polyline: from the heights of its vertex points, or
// from the terrain model under it (sampled at its vertices and where its segments cross the
// model's edges, as the terrain's edge list holds them).
#pragma once

#include <cstdint>

namespace qlm {

// From the vertex points; every vertex counts (a closed polyline counts its first point twice).
void Poli_MaxyMin_Z(int32_t indice, double& ZMin, double& ZMax, double& ZMedia);

// From the terrain model under the polyline; the caller sets ZMedia to 0 first (the samples are
// added to what it holds). Positions outside the model sample height 0. Index 0 leaves the
// outputs as they were.
void Perfil_Pol_cotas(int32_t indice, double& ZMax, double& ZMin, double& ZMedia);

} // namespace qlm
