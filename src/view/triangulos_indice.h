// The triangle grid the pickers search, and the terrain triangle under the pointer where the
// triangles are drawn (in the plan or the turned 3D view).
#pragma once

#include "work/sel_indices.h"

#include <cstdint>

namespace qlm {

// Above this many triangles the pickers search through the triangle grid.
inline constexpr int32_t Umbral_Indice_Triangulos = 5000;

// The last triangle every corner array holds (-1 without any).
int32_t Triangulos_Ultimo();
// Whether every corner of triangle t is a point where the triangles are drawn.
bool Triangulo_Vertices_Validos(int32_t t);

// The grid box of triangle t of the active drawing and its test point (the nearest-triangle
// scan's); false when a corner is not a point.
bool Triangulo_Cajas(int32_t t, Rejilla_Cajas::Caja& caja, Rejilla_Cajas::Caja& centro);

// The triangle holding (x, y) where the triangles are drawn: in the plan the first one, in the
// turned 3D view the one painted over the others there; -1 when none does.
int32_t MDT_tocado_Vista(double x, double y);
// The true plan position of the drawn position (x, y) of triangle t: the point of the terrain
// under the pointer. False for a triangle drawn without area.
bool Tri_Vista_A_Plano(int32_t t, double x, double y, double& px, double& py);

} // namespace qlm
