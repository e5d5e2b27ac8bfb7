// Triangles taken out of the terrain model of the active drawing, or picked out: the whole model,
// the triangles around a point, those a line of two points cuts; and the triangles a line cuts
// put into the selection.
#pragma once

#include <cstdint>

namespace qlm {

// Code 2621: asks, then deletes every triangle and the contours.
void Triangulacion_Elimina();

// The triangles that use point v go; the others keep their order from slot 0. No triangle left:
// the model is empty (NTri = -1).
void Tri_elimina_por_vertice(int32_t v);
// Code 2624, each click: the triangles around the point nearest to (x, y); contours cleared.
void Tri_Elimina_por_ver(double x, double y);

// The triangles whose interior the segment (x1, y1)-(x2, y2) runs through go (a side touched only
// at one of its ends, or by an end of the segment, does not count); the others keep their order.
// Every triangle cut: the model is empty (NTri = -1).
void Tri_elimina_por_alineacion(double x1, double y1, double x2, double y2);
// Code 2627 with its two points: the deletion, contours cleared, redraw.
void Tri_Elimina_por_Alineacion_Orden(double x1, double y1, double x2, double y2);

// The triangles the segment cuts become the selection's triangles (in slot order, replacing any
// triangles selected before); none cut leaves the selection as it was.
void Tri_Cambia_por_Alineacion(double x1, double y1, double x2, double y2);
// Code 2628 with its two points: the selection, the outline of the selected triangles as a
// polyline, polylines shown, redraw.
void Tri_Cambia_por_Alineacion_Haz(double x1, double y1, double x2, double y2);

// True when the segment a-b crosses the segment c-d through both their interiors.
bool Segmentos_Se_Cortan(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

} // namespace qlm
