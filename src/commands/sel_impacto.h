// Hit tests of the pickers: one per entity kind, shared by the picker, the candidate list and the
// highlight, so that a polyline listed under the cursor is the polyline picked. Pure functions on
// coordinates; no state.
#pragma once

#include "core/registros.h"

#include <cstdint>
#include <span>

namespace qlm {

// Distance from (x, y) to the segment (x1, y1)-(x2, y2): to the foot of the perpendicular when it
// falls within the segment, else to the nearer end (end 1 when the segment has no length).
double Sel_Dist_Segmento(double x, double y, double x1, double y1, double x2, double y2);

// Circle through three points. Three points whose X, or whose Y, all agree within 0.0001, or that
// lie on one line, give radius 100000 and centre (0, 0); the result is then false.
bool Sel_Circulo_3P(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                    double& cy, double& r);

// True when the segment a1-a2 crosses the segment b1-b2 (ends within `holgura` count).
bool Sel_Cruce(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
               double by2, double holgura = 0);

// Arc part under the cursor: the segment from the centre to the cursor crosses the chord P1-P2
// (part 0) or else P2-P3 (part 1); -1 when it crosses neither or when the cursor lies more than
// `tol` inside the circle.
int Sel_Arco_Parte(double x, double y, double cx, double cy, double r, double x1, double y1, double x2,
                   double y2, double x3, double y3, double tol);

// Result of the polyline hit test.
struct Impacto_Pol {
    enum Estado { Fallo, Impacto, Danada } estado = Fallo;
    int32_t seg = 0;                       // position of the first vertex of the segment hit
};

// The polyline hit test: circles (kinds 2 and 4) by |d - R| <= T, arcs and three-point circles
// (kinds 3 and 5) by the part under the cursor and |d - R| <= T, every other kind by its straight
// segments in vertex order (zero-length ones skipped). A point index out of range gives Danada.
// In the 3D view the circle and arc kinds are never hit.
Impacto_Pol Impacto_Polilinea(const Poli_Datos& p, std::span<const double> X, std::span<const double> Y,
                              int32_t npuntos, double x, double y, double T, bool en3d);

// Bounding box of what the hit test looks at (the circle for kinds 2 to 5); false when the
// polyline cannot be tested (damaged).
bool Caja_Polilinea(const Poli_Datos& p, std::span<const double> X, std::span<const double> Y,
                    int32_t npuntos, double& x0, double& y0, double& x1, double& y1);

// True when (x, y) lies in the triangle a-b-c or on its edges.
bool Triangulo_Contiene(double x, double y, double ax, double ay, double bx, double by, double cx, double cy);

// Point-in-polygon on integer coordinates by the non-zero winding rule, with the fill convention of
// the region test: points on edges of least X or least Y are inside, on edges of greatest X or Y
// outside.
bool Region_Contiene(std::span<const int64_t> xs, std::span<const int64_t> ys, int64_t x, int64_t y);

} // namespace qlm
