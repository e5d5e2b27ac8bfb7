// The listing of the highest and lowest X, Y and Z of the active drawing's visible points, with
// the point behind each value and the differences.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// Indexes into the point arrays (positions 1..NPuntos, 0 while no point was taken in).
struct Extremos_Indices {
    int32_t Max_X = 0, Max_Y = 0, Max_Z = 0;
    int32_t Min_X = 0, Min_Y = 0, Min_Z = 0;
};

// The points on layers that are on and, when Polilineas_Ver is 1, the vertices of polylines on
// layers that are on. Ties keep the lower index. A layer or vertex index outside its array raises
// the subscript error. `paso` receives the step running ("1" points, "2" polylines).
Extremos_Indices Extremos_Calcula(const Trabajo& t, QString* paso = nullptr);

// Command "Valores máximos y mínimos:": the twelve rows in the property dialog.
void Ver_MaximosyMinimos();

} // namespace qlm
