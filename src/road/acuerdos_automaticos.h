// Automatic vertical curves of a grade line drawn in a longitudinal drawing: every inner vertex
// gets a Kv (its own code, else the default curve), the vertical-curve assistant may adjust the
// vertices and their Kv, the result goes into the vertex codes and, on request, the line becomes
// the tangent polygon (layer "Rasante_Alineacion") and the curved final line (layer
// "Rasante_Final").
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

// `paso` is the sampling step of the final line; -1 also means that the assistant is not shown;
// it becomes 0 when the user cancels the assistant. `final` -1 makes the final lines, 0 stops
// after the codes.
void Acuerdo_Parabolico_automatico(int32_t r, double& paso, int16_t final);

// The Kv pass: the Kv of each vertex read from its code (none at the ends), vertex names set to
// their station, the assistant shown (unless `paso` is -1), and the vertices and codes written
// from its answer. `Kv` comes back 1..n.
void Acuerdo_Parabolico_Auto_Kv(int32_t r, double& paso, std::vector<double>& Kv);

} // namespace qlm
