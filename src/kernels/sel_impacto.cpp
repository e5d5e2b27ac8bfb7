/*
 * Decides whether a cursor position touches a polyline, a triangle or a region, and gives the box
 * a polyline occupies. A polyline's vertex list holds its kind in element 0 and point indices from
 * element 1, which lead into the shared X and Y arrays. The hit test and the box function read
 * that layout with the same checks on kind and index, so a change to one needs the same change in
 * the other.
 */
#include "kernels/sel_impacto.h"

#include "core/geometria.h"
#include "core/intersecciones.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {
// Point indices start at 1, so 0 is refused, and an index must fit both the point count and the
// two arrays.
bool vale(int32_t i, int32_t npuntos, std::span<const double> X, std::span<const double> Y) {
    return i >= 1 && i <= npuntos && size_t(i) < X.size() && size_t(i) < Y.size();
}
bool es_circulo(int32_t tipo) { return tipo >= 2 && tipo <= 5; }
} // namespace

Impacto_Pol Impacto_Polilinea(const Poli_Datos& p, std::span<const double> X, std::span<const double> Y,
                              int32_t npuntos, double x, double y, double T, bool en3d) {
    Impacto_Pol r;
    const auto v = p.Vertices.Datos();
    const int32_t n = p.NVertices;
    if (n < 2 || int32_t(v.size()) < n + 1) {
        r.estado = Impacto_Pol::Danada;
        return r;
    }
    const int32_t tipo = v[0];
    if (es_circulo(tipo)) {
        // Comes before the index checks, so in 3D a circle or arc with bad indices gives Fallo,
        // not Danada.
        if (en3d) return r;
        const int32_t nv = (tipo == 3 || tipo == 5) ? 3 : 2;
        if (n < nv) {
            r.estado = Impacto_Pol::Danada;
            return r;
        }
        for (int k = 1; k <= nv; ++k)
            if (!vale(v[k], npuntos, X, Y)) {
                r.estado = Impacto_Pol::Danada;
                return r;
            }
        const double x1 = X[v[1]], y1 = Y[v[1]], x2 = X[v[2]], y2 = Y[v[2]];
        if (tipo == 2 || tipo == 4) {
            // Kind 2 holds the centre and a point on the circle, kind 4 the two ends of a
            // diameter: (0, 0) and (10, 0) give radius 10 about the first point, or radius 5 about
            // (5, 0).
            const double cx = tipo == 2 ? x1 : (x1 + x2) / 2, cy = tipo == 2 ? y1 : (y1 + y2) / 2;
            const double R = std::hypot(x2 - x1, y2 - y1) / (tipo == 2 ? 1 : 2);
            if (std::abs(std::hypot(x - cx, y - cy) - R) <= T) {
                r.estado = Impacto_Pol::Impacto;
                r.seg = 1;
            }
            return r;
        }
        const double x3 = X[v[3]], y3 = Y[v[3]];
        double cx = 0, cy = 0, R = 0;
        int32_t parte = 0;
        // The call also fills the centre, the radius and `parte`, which the lines below rely on.
        const int16_t sobre = Circulo_Tres_Puntos_Prueba(x, y, cx, cy, x1, y1, x2, y2, x3, y3, parte, R, T);
        if (sobre == -1 && std::abs(std::hypot(x - cx, y - cy) - R) <= T) {
            r.estado = Impacto_Pol::Impacto;
            r.seg = parte + 1;
        }
        return r;
    }
    for (int32_t i = 2; i <= n; ++i) {
        const int32_t a = v[i - 1], b = v[i];
        if (!vale(a, npuntos, X, Y) || !vale(b, npuntos, X, Y)) {
            r.estado = Impacto_Pol::Danada;
            return r;
        }
        // A skipped segment still counts in the numbering, so `seg` remains a position in the
        // vertex list.
        if (X[a] == X[b] && Y[a] == Y[b]) continue;
        if (Punto_en_Segmento(x, y, X[a], Y[a], X[b], Y[b], T) == -1) {
            r.estado = Impacto_Pol::Impacto;
            r.seg = i - 1;
            return r;
        }
    }
    return r;
}

bool Caja_Polilinea(const Poli_Datos& p, std::span<const double> X, std::span<const double> Y,
                    int32_t npuntos, double& x0, double& y0, double& x1, double& y1) {
    const auto v = p.Vertices.Datos();
    const int32_t n = p.NVertices;
    if (n < 2 || int32_t(v.size()) < n + 1) return false;
    const int32_t tipo = v[0];
    if (es_circulo(tipo)) {
        const int32_t nv = (tipo == 3 || tipo == 5) ? 3 : 2;
        if (n < nv) return false;
        for (int k = 1; k <= nv; ++k)
            if (!vale(v[k], npuntos, X, Y)) return false;
        double cx, cy, R;
        const double ax = X[v[1]], ay = Y[v[1]], bx = X[v[2]], by = Y[v[2]];
        if (tipo == 2) {
            cx = ax, cy = ay, R = std::hypot(bx - ax, by - ay);
        } else if (tipo == 4) {
            cx = (ax + bx) / 2, cy = (ay + by) / 2, R = std::hypot(bx - ax, by - ay) / 2;
        } else {
            Circulo_Tres_Puntos(cx, cy, ax, ay, bx, by, X[v[3]], Y[v[3]], R);
        }
        // The box is not widened by the tolerance: a cursor up to T outside it can still hit. An
        // arc gets the box of its whole circle.
        x0 = cx - R, y0 = cy - R, x1 = cx + R, y1 = cy + R;
        return true;
    }
    x0 = y0 = 1e300;
    x1 = y1 = -1e300;
    for (int32_t i = 1; i <= n; ++i) {
        if (!vale(v[i], npuntos, X, Y)) return false;
        x0 = std::min(x0, X[v[i]]), x1 = std::max(x1, X[v[i]]);
        y0 = std::min(y0, Y[v[i]]), y1 = std::max(y1, Y[v[i]]);
    }
    return true;
}

// Takes the side of the point against each edge; mixed signs mean outside, so either vertex order
// works. For (0, 0), (4, 0), (0, 4), the point (1, 1) gives 4, 8, 4 and is inside; (5, 1) gives 4
// and -8 and is outside.
bool Triangulo_Contiene(double x, double y, double ax, double ay, double bx, double by, double cx, double cy) {
    const double d1 = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    const double d2 = (cx - bx) * (y - by) - (cy - by) * (x - bx);
    const double d3 = (ax - cx) * (y - cy) - (ay - cy) * (x - cx);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

bool Region_Contiene(std::span<const int64_t> xs, std::span<const int64_t> ys, int64_t x, int64_t y) {
    // The sample point sits half a unit right of and above the grid point, so no edge passes
    // through it and the least-X / least-Y edges come out inside.
    const double px = double(x) + 0.5, py = double(y) + 0.5;
    const size_t n = std::min(xs.size(), ys.size());
    if (n < 3) return false;
    int vueltas = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x1 = double(xs[i]), y1 = double(ys[i]);
        const double x2 = double(xs[(i + 1) % n]), y2 = double(ys[(i + 1) % n]);
        const double lado = (x2 - x1) * (py - y1) - (px - x1) * (y2 - y1);
        if (y1 <= py) {
            // An upward edge with the sample on its left adds a turn, a downward one with it on
            // its right takes one off. In a counter-clockwise square from 0 to 10, x = 0 samples
            // at 0.5 and counts 1; x = 10 samples at 10.5 and counts 0.
            if (y2 > py && lado > 0) ++vueltas;
        } else if (y2 <= py && lado < 0) {
            --vueltas;
        }
    }
    return vueltas != 0;
}

} // namespace qlm
