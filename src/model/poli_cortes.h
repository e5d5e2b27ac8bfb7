// Geometry of the extend, trim, prolong and intersect commands: crossings of lines and segments
// in plan, the nearest crossing of a segment's line with a boundary, and the cut points on both
// sides of a click. Kernels on coordinate spans; no state, no drawing.
#pragma once

#include "work/sel_indices.h"
#include "view/poli_geometria.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// Crossing of the unbounded lines 1-2 and 3-4. False when they are parallel (the sine of their
// angle below 1e-9) or one of them has no length: nearly parallel lines never answer with a
// made-up point.
bool Cruce_Rectas(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  double& x, double& y);

// Crossing of the segments A-B and C-D with `tol` metres allowed beyond each end; t is the
// position along A-B (0 at A, 1 at B). False for parallel segments.
bool Cruce_Tramos(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                  double tol, double& x, double& y, double& t);

// Extension of the line through the moved end (mx, my) and the other end (ox, oy) onto the
// boundary whose vertices are (bx[i], by[i]), i = 0..m-1. Every crossing lying on a boundary
// segment within 0.001 counts; the one nearest the moved end wins, an earlier segment on a tie, and
// a crossing right on the moved end counts as none found. `marcas` receives every counted crossing.
struct Alargue {
    bool hallado = false;
    double x = 0, y = 0;
    std::vector<Punto_Plano> marcas;
};
Alargue Alargar_Calcula(std::span<const double> bx, std::span<const double> by, double mx, double my, double ox,
                        double oy);

// One side of a trim: the cut point, its height along the trimmed segment, the vertex kept next to
// it (before the click: the last vertex kept; after it: the first one), and whether it lies on the
// picked segment.
struct Corte {
    bool hay = false;
    double x = 0, y = 0, z = 0;
    int32_t pos = 0;
    bool en_tramo = false;
};
struct Recorte {
    Corte antes, despues;
};

// The cut points of the polyline (tx, ty, tz: vertices 1..n in entries 1..n) picked on segment
// lo-(lo+1) at (X, Y), against the cutter (cx, cy: vertices 0..m-1): on each side of the click the
// crossing nearest to it along the polyline. `rejilla`, when not null, holds the cutter's segments
// (id = index of the segment's first vertex) and spares the scan of the far ones.
Recorte Recortar_Calcula(std::span<const double> cx, std::span<const double> cy, std::span<const double> tx,
                         std::span<const double> ty, std::span<const double> tz, int32_t n, int32_t lo, double X,
                         double Y, const Rejilla_Cajas* rejilla);

// The height at (x, y), a point on or near the segment 1-2: an end's own height within 0.001 of it
// in X and Y, else linear in the plan distance from the second end (Z2 when the segment has no
// length).
double Distancia_Punto_Segmento(double x1, double y1, double z1, double x2, double y2, double z2, double x, double y);

// A grid over the segments of the polyline with vertices (x[i], y[i]), i = 0..m-1 (id = i).
void Rejilla_De_Tramos(Rejilla_Cajas& r, std::span<const double> x, std::span<const double> y);

} // namespace qlm
