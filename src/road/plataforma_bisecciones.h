// The slopes of a platform run out to the terrain: one along the outward bisector of every corner
// and more square to each edge every `Parc` metres; the contact points ("T" fill, "D" cut), the
// refined platform polyline and the contact polyline (kind -200) in the active drawing, whose last
// two layers are the platform layer and the contact layer.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

// `Nv`: the outline's vertex points 1..nVt (element 0 unused), closed (Nv(nVt) = Nv(1)), in the
// order that leaves the outside on the right. TalH: cut slope, horizontal metres per metre of
// rise; TalV: fill slope per metre of fall. False when the run was stopped or failed (what was
// made so far stays; no platform or contact polyline is made then).
bool Plataf_Bisecciones(int32_t nVt, const std::vector<int32_t>& Nv, double Parc, double TalH, double TalV);

// The azimuth (gons) of the outward bisector at P2 between P1 and P3 (the outside on the right).
double Bisectriz_Plataforma(int32_t p1, int32_t p2, int32_t p3);

} // namespace qlm
