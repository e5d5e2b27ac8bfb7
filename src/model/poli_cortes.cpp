/*
 * Solves plan crossings by cross products and builds the cuts and extensions of polylines on them.
 * Alargar_Calcula runs each boundary segment through Cruce_Rectas and keeps the crossings that
 * fall on the segment. Recortar_Calcula runs the sides of the trimmed polyline against the cutter
 * through Cruce_Tramos, with the grid from Rejilla_De_Tramos as an optional shortcut. Boundary and
 * cutter vertices count from 0, while those of the trimmed polyline count from 1, so entry 0 of
 * its spans goes unread. Results travel in return values and reference arguments.
 */
#include "model/poli_cortes.h"

#include <algorithm>
#include <cmath>

namespace qlm {

bool Cruce_Rectas(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  double& x, double& y) {
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    const double l1 = std::hypot(dx1, dy1), l2 = std::hypot(dx2, dy2);
    if (l1 == 0 || l2 == 0) return false;
    const double d = dx1 * dy2 - dy1 * dx2;
    // d is l1*l2 times the sine of the angle, so scaling by both lengths makes the limit
    // independent of size. The negated comparison also turns away a NaN.
    if (!(std::fabs(d) > 1e-9 * l1 * l2)) return false;
    const double t = ((x3 - x1) * dy2 - (y3 - y1) * dx2) / d;
    x = x1 + t * dx1;
    y = y1 + t * dy1;
    // x and y are already overwritten here, so after a false result the caller must not use them.
    return std::isfinite(x) && std::isfinite(y);
}

bool Cruce_Tramos(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                  double tol, double& x, double& y, double& t) {
    const double dx1 = bx - ax, dy1 = by - ay, dx2 = dx - cx, dy2 = dy - cy;
    const double l1 = std::hypot(dx1, dy1), l2 = std::hypot(dx2, dy2);
    if (l1 == 0 || l2 == 0) return false;
    const double d = dx1 * dy2 - dy1 * dx2;
    if (!(std::fabs(d) > 1e-9 * l1 * l2)) return false;
    const double ex = cx - ax, ey = cy - ay;
    // t runs along A-B and u along C-D. Both share the divisor d, so the parallel test has to come
    // first.
    t = (ex * dy2 - ey * dx2) / d;
    const double u = (ex * dy1 - ey * dx1) / d;
    // The tolerance in metres becomes a fraction of each segment: 0.001 on a 10 m side allows t
    // from -0.0001 to 1.0001. t can therefore leave 0..1 slightly, and callers that interpolate
    // must clamp it.
    const double e1 = tol / l1, e2 = tol / l2;
    if (t < -e1 || t > 1 + e1 || u < -e2 || u > 1 + e2) return false;
    x = ax + t * dx1;
    y = ay + t * dy1;
    return true;
}

Alargue Alargar_Calcula(std::span<const double> bx, std::span<const double> by, double mx, double my, double ox,
                        double oy) {
    Alargue r;
    const size_t m = std::min(bx.size(), by.size());
    // The direction goes from the other end to the moved end. When the two coincide there is no
    // line to extend and the empty result is returned.
    const double ux = mx - ox, uy = my - oy;
    const double lu = std::hypot(ux, uy);
    if (lu == 0) return r;
    double mejor = 0;
    for (size_t i = 1; i < m; ++i) {
        const double x1 = bx[i - 1], y1 = by[i - 1], x2 = bx[i], y2 = by[i];
        // Both ends clearly on one side of the line: the crossing lies off the segment.
        const double s1 = (ux * (y1 - my) - uy * (x1 - mx)) / lu;
        const double s2 = (ux * (y2 - my) - uy * (x2 - mx)) / lu;
        if (s1 * s2 > 0 && std::min(std::fabs(s1), std::fabs(s2)) > 0.001) continue;
        double x = 0, y = 0;
        if (!Cruce_Rectas(x1, y1, x2, y2, mx, my, ox, oy, x, y)) continue;
        const double l = std::hypot(x2 - x1, y2 - y1);
        // On the segment, the distances to both ends add up to its length; an overshoot counts
        // twice. With a length of 10, a crossing at 10.0004 gives 10.0008 and passes, one at
        // 10.0006 gives 10.0012 and does not.
        const double d12 = std::hypot(x - x1, y - y1) + std::hypot(x - x2, y - y2);
        if (!(l + 0.001 > d12 && l - 0.001 < d12)) continue;
        r.marcas.push_back({x, y});
        const double d = std::hypot(x - mx, y - my);
        if (mejor == 0 || d < mejor) {
            mejor = d;
            r.x = x;
            r.y = y;
        }
    }
    r.hallado = mejor > 0;
    return r;
}

// Returns a height, not a distance. With Z1 = 10, Z2 = 20, a length of 100 and a point 25 from the
// second end, the result is 20 - 25*10/100 = 17.5.
double Distancia_Punto_Segmento(double x1, double y1, double z1, double x2, double y2, double z2, double x, double y) {
    const auto cerca = [&](double x0, double y0) {
        return x > x0 - 0.001 && x < x0 + 0.001 && y > y0 - 0.001 && y < y0 + 0.001;
    };
    if (cerca(x1, y1)) return z1;
    if (cerca(x2, y2)) return z2;
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l == 0) return z2;
    return z2 - std::hypot(x - x2, y - y2) * (z2 - z1) / l;
}

void Rejilla_De_Tramos(Rejilla_Cajas& r, std::span<const double> x, std::span<const double> y) {
    std::vector<Rejilla_Cajas::Caja> cajas;
    const size_t m = std::min(x.size(), y.size());
    cajas.reserve(m);
    // The id is the index of the segment's first vertex, which Recortar_Calcula uses directly to
    // read cutter vertices i and i + 1. The grid must therefore come from the same cutter that is
    // passed there.
    for (size_t i = 1; i < m; ++i)
        cajas.push_back({int32_t(i - 1), std::min(x[i - 1], x[i]), std::min(y[i - 1], y[i]), std::max(x[i - 1], x[i]),
                         std::max(y[i - 1], y[i])});
    r.Construye(cajas);
}

Recorte Recortar_Calcula(std::span<const double> cx, std::span<const double> cy, std::span<const double> tx,
                         std::span<const double> ty, std::span<const double> tz, int32_t n, int32_t lo, double X,
                         double Y, const Rejilla_Cajas* rejilla) {
    Recorte r;
    const int32_t m = int32_t(std::min(cx.size(), cy.size()));
    // Both cuts stay with hay = false on these inputs. The spans tx, ty and tz are not measured
    // here: they must hold at least n + 1 entries.
    if (n < 2 || lo < 1 || lo >= n || m < 2) return r;
    constexpr double tol = 0.001;
    // Where the click falls along the picked segment.
    const double ax = tx[size_t(lo)], ay = ty[size_t(lo)], bx = tx[size_t(lo + 1)], by = ty[size_t(lo + 1)];
    const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    // The click is projected onto the picked segment and clamped to it. The 0.5 only avoids
    // dividing by zero, because a side without length yields no crossing.
    const double tc = l2 > 0 ? std::clamp(((X - ax) * (bx - ax) + (Y - ay) * (by - ay)) / l2, 0.0, 1.0) : 0.5;

    // Best keys along the polyline: (segment, position in it).
    int32_t ja = 0, jd = 0;
    double ta = 0, td = 0;
    std::vector<int32_t> candidatos;
    const auto prueba = [&](int32_t j, int32_t i) {
        double x = 0, y = 0, t = 0;
        const size_t a = size_t(j), b = size_t(j + 1);
        if (!Cruce_Tramos(tx[a], ty[a], tx[b], ty[b], cx[size_t(i)], cy[size_t(i)], cx[size_t(i + 1)],
                          cy[size_t(i + 1)], tol, x, y, t))
            return;
        // The height uses the clamped position so that it stays between those of the two ends,
        // while the ordering below uses the unclamped t.
        const double tt = std::clamp(t, 0.0, 1.0);
        const double z = tz[a] + tt * (tz[b] - tz[a]);
        // A crossing exactly at the click, t == tc, goes to the side after it.
        const bool antes = j < lo || (j == lo && t < tc);
        if (antes) {
            if (!r.antes.hay || j > ja || (j == ja && t > ta)) {
                // Before the click the largest (j, t) wins, after it the smallest. With lo = 3,
                // crossings on sides 1 and 2 leave the one on side 2, with pos = 2; one on side 5
                // gives pos = 6.
                ja = j, ta = t;
                r.antes = {true, x, y, z, j, j == lo};
            }
        } else if (!r.despues.hay || j < jd || (j == jd && t < td)) {
            jd = j, td = t;
            r.despues = {true, x, y, z, j + 1, j == lo};
        }
    };
    for (int32_t j = 1; j < n; ++j) {
        const size_t a = size_t(j), b = size_t(j + 1);
        // The box grows by tol because Cruce_Tramos accepts crossings that far beyond the ends. If
        // there is no grid, or Consulta returns false, the whole cutter is scanned.
        if (rejilla && rejilla->Consulta(std::min(tx[a], tx[b]) - tol, std::min(ty[a], ty[b]) - tol,
                                         std::max(tx[a], tx[b]) + tol, std::max(ty[a], ty[b]) + tol, candidatos)) {
            for (int32_t i : candidatos) prueba(j, i);
        } else {
            for (int32_t i = 0; i + 1 < m; ++i) prueba(j, i);
        }
    }
    return r;
}

} // namespace qlm
