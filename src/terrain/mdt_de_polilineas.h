// Commands 2618 and 7306: the terrain model made from the sides of two-vertex polylines: every
// three such lines that close a triangle with no other line end inside it become a triangle.
#pragma once

#include "kernels/mdt_de_polilineas_busqueda.h"

#include <cstdint>
#include <vector>

namespace qlm {

// Lines shorter than 0.003 m in plan and every line but the last that joins the same two points
// are dropped; the positions of the kept lines in the input.
std::vector<size_t> Lineas_Cribadas(const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                                    const std::vector<double>& X, const std::vector<double>& Y);

void MDT_saca_de_Pol();

} // namespace qlm
