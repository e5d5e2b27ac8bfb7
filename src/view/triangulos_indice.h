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

// The triangle grids of the active drawing, rebuilt when the triangle or point arrays changed.
Cache_Triangulos& Triangulos_Indice();
// The same for a search that may be left to scan: during a mouse move a rebuild goes on aside
// and null is returned until it is ready.
Cache_Triangulos* Triangulos_Indice_Si_Listo();
// The same for a painter that can do without them: a rebuild is started on a worker thread when
// none is under way, and null is returned until it is ready.
Cache_Triangulos* Triangulos_Indice_Sin_Esperar();
// A grid being built aside for the arrays as they are now is waited for and taken (one built for
// arrays changed since is dropped): an edit about to start then keeps the grid in step instead of
// dropping it, and a pick after the edit does not build it again on the spot.
void Triangulos_Indice_Espera_Aparte();
// Whether the triangle grids follow the arrays as they are now.
bool Triangulos_Indice_Al_Dia();
// After a command, in the plan: the point, triangle and polyline grids that do not follow what it
// left (a new model, points read in, a work opened) are started aside, so that the first pointer move and the first
// paint of a part of the drawing find them built instead of walking every triangle meanwhile.
void Indices_Prepara_Aparte();
// Just before such an edit writes: the grids let go of their copies of the arrays, so that the
// edit writes in place instead of copying them whole; Triangulos_Indice_Cambia takes them again.
void Triangulos_Indice_Suelta();
// After a local edit of a model whose grids were up to date (Triangulos_Indice_Al_Dia before it):
// triangles `cambiados` rewritten or added (points may have been added too). The grids take their
// new boxes instead of being built again over the whole model.
void Triangulos_Indice_Cambia(std::span<const int32_t> cambiados);

} // namespace qlm
