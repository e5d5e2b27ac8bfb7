// The point grid editors: all points, or the selected ones, edited as rows in a table; rows
// changed, removed and added are applied to the drawing with every polyline and triangle
// renumbered.
#pragma once

#include "core/estado.h"
#include "platform/tabla_puntos.h"

#include <cstdint>
#include <vector>

namespace qlm {

// The table of points `puntos` (indices of `t`), each row knowing its point.
Tabla_Puntos Tabla_De_Puntos(const Trabajo& t, const std::vector<int32_t>& puntos, const QString& titulo);

// Adds the layers the editor appended (on, yellow); true when there were any.
bool Tabla_Capas_Nuevas(Trabajo& t, const Tabla_Puntos& tabla);

// Kernel: the drawing's points become the table's rows, in their order. A row keeps its point's
// second text; a row added makes a new point. The points whose rows were removed are dropped from
// every polyline (a polyline left with fewer than 2 vertices goes) and every triangle that used
// them goes; all other references follow their points to the new positions.
void Puntos_Aplica_Tabla(Trabajo& t, const Tabla_Puntos& tabla);

// Commands: the editor on all points (2141, 2142, 2156) and on the selected points (2145).
void Puntos_Editor();
void Editor_Puntos_Sel();

} // namespace qlm
