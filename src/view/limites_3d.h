// Extents of the parallel 3D view: the box of the true point coordinates and its projection.
#pragma once

namespace qlm {

// The terrain part of the box: the extents of W.Vista_Estado from the saved coordinates of the
// triangle vertices (nothing without triangles); with points hidden the box takes them too.
void Limites_Calcula();
// The 3D box and the view centre from the triangles, the visible points and the polyline
// vertices (saved true coordinates).
void Limites_Dibujo();
// The view extents while the 3D view is on: the box turned by the view's rotation, framed.
void En3D_Proyecta_Lista();

} // namespace qlm
