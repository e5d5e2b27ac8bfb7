// Hit tests of the pickers: one per entity kind, shared by the picker, the candidate list and the
// highlight, so that a polyline listed under the cursor is the polyline picked. Pure functions on
// coordinates; no state.
#pragma once

#include "core/registros.h"

#include <cstdint>
#include <span>

namespace qlm {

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
