// The topsoil of the active cross-section drawing: the natural ground kept over the stripping (its
// own points beside the stripped terrain line, polyline 1) and the topsoil polygon between that
// ground and the stripped line, from one end of the stripping to the other.
#pragma once

#include "road/desbroce_nucleo.h"

#include <vector>

namespace qlm {

// Appends the natural ground over the stripping as points of layer 1, coded as it comes.
void Desbroce_Natural_Guarda(const std::vector<Pto_Desbroce>& natural);
// The natural ground kept in the active drawing (its points coded as natural ground, in point
// order), with the points' indices in `puntos` when given; empty when it kept none.
std::vector<Pto_Desbroce> Desbroce_Natural_Lee(std::vector<int32_t>* puntos = nullptr);

// The topsoil polygon of the active section, between the natural ground kept over the stripping
// and the stripped terrain line (polyline 1): kind -63 on the layer "Desbroce", an earlier one
// replaced. A section that kept no natural ground gets none.
void Repon_Desbroce();

} // namespace qlm
