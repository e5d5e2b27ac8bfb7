// Delaunay core of the fast terrain model: the Delaunay triangulation of plane points held as
// 32-bit integers (0.1 mm units), as an incremental insertion by ascending X (the classic sweep)
// builds it inside a large enclosing triangle, with its rule that a point on a circle counts as
// inside; and then whole up to the convex hull, where the enclosing triangle's corners would keep
// out the hull triangles whose circles reach them.
//
// The sweep itself is not run: on points along lines it remakes the same triangles over and over.
// The points go in along a space-filling curve instead, with exact integer tests whose ties are
// settled by X order; that gives the triangles the sweep makes, each with its corners in the
// sweep's order, in a list ordered by the last corner of each. The pockets along the hull are
// filled by the constrained triangulation of their corners.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

// One vertex: plane coordinates in 0.1 mm from the module origin and the working point it stands
// for (0 for the super-triangle's corners).
struct MDT_Vertice {
    int32_t X = 0, Y = 0, Punto = 0;
};

// One triangle: three vertex indices, clockwise with X east and Y north.
struct MDT_Triangulo {
    int32_t V1 = 0, V2 = 0, V3 = 0;
};

// The circumcircle test on integer corners. Sums and differences of coordinates are 32-bit
// integer operations: one that leaves the range throws ErrorVB 6. True when (xp, yp) lies inside
// the circle or on it; xc, yc, r receive the circle, except when the three corners lie on one
// horizontal line (false at once, xc, yc, r untouched).
bool MDT_CircumCircle(int32_t xp, int32_t yp, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                      int32_t y3, double& xc, double& yc, double& r);

// What the core hands to its progress hook every `paso` points: the number of points inserted and
// the box (integer units) of those inserted since the last step, to paint.
struct MDT_Banda {
    double x_previo = 0, x_barrido = 0; // left and right
    int32_t arriba = 0, abajo = 0;
};

struct MDT_Progreso {
    int32_t paso = 1;            // points per progress step (at least 1)
    // Called at every point number that is a whole multiple of `paso`; true aborts the run.
    std::function<bool(int32_t i, const MDT_Banda& banda)> en_paso;
};

struct MDT_Resultado {
    int32_t ntri = 0;            // triangles at positions 1..ntri of the list
    bool abortado = false;       // stopped at a progress step (ntri 0)
    bool error = false;          // stopped by a run-time error (ntri meaningless)
    int error_numero = 0;
    int16_t etiqueta = 0;        // step label in force when the error struck: 0, 41, 46 or 47
};

// Triangulates vertices 1..n of `v` (sorted by ascending X; v must have at least n + 4 positions:
// the super-triangle's corners go to n + 1..n + 3, or zeros when they lie beyond 32 bits). `tri`
// is re-created: position 0 stays (0, 0, 0), the triangles occupy 1..ntri, each clockwise with its
// corner of highest X order last, listed by that corner and then by the first; they cover the
// convex hull of the points. Sets up to about 143 km across triangulate; wider ones end in the
// overflow error. Progress comes every `paso` points inserted, with the box of the points inserted
// since the last step as the band.
// The widest set, in metres along X or Y, that Triangulate2 takes.
inline constexpr double MDT_Extension_Maxima = 143000.0;

MDT_Resultado Triangulate2(std::vector<MDT_Vertice>& v, int32_t n, std::vector<MDT_Triangulo>& tri,
                           const MDT_Progreso& progreso);

} // namespace qlm
