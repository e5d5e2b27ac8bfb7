#include "terrain/curvas_rotulos.h"

#include "core/geometria.h"
#include "core/intersecciones.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

struct P2 {
    double x = 0, y = 0;
};

P2 de(const Vertice_3D& v) { return {v.X, v.Y}; }
double dist(P2 a, P2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
double azimut(P2 a, P2 b) { return Azimut_Puntos(a.x, a.y, b.x, b.y); }
P2 polar(P2 a, double az, double d) {
    P2 r;
    Punto_Polar(a.x, a.y, az, d, r.x, r.y);
    return r;
}

// Walks from `o` over the points `b(m)` for m in [desde, hasta] (step ±1), A being the previous
// point (o first). At the first B farther than r from o, the point of AB at distance r from o
// (measured as the walk measures it) is given back with true. Otherwise false, with the last A
// and the last B seen.
template <class F>
bool camina(P2 o, int32_t desde, int32_t hasta, int paso, double r, F b, P2& hallado, P2& ultimo_a, P2& ultimo_b) {
    P2 a = o;
    ultimo_a = o;
    ultimo_b = o;
    for (int32_t m = desde; paso > 0 ? m <= hasta : m >= hasta; m += paso) {
        const P2 q = b(m);
        const double da = dist(o, a), db = dist(o, q);
        ultimo_a = a;
        ultimo_b = q;
        if (db > r) {
            const double t = (r - da) / (db - da);
            hallado = {a.x + (q.x - a.x) * t, a.y + (q.y - a.y) * t};
            return true;
        }
        a = q;
    }
    ultimo_a = a;
    return false;
}

// Cumulative lengths s[k] from vertex 0 to vertex k (s[0] = 0), as the position search adds them.
std::vector<double> acumulados(std::span<const Vertice_3D> v, int32_t n) {
    std::vector<double> s(size_t(n) + 1, 0.0);
    for (int32_t k = 1; k <= n; ++k) s[size_t(k)] = s[size_t(k - 1)] + dist(de(v[size_t(k - 1)]), de(v[size_t(k)]));
    return s;
}

bool posicion(std::span<const Vertice_3D> v, int32_t n, const std::vector<double>& s, double L, double d, double w,
              double& x, double& y, double& a) {
    if (n < 1) return false;
    // The walk stops at the first segment whose running sum passes L - 2w, or at the first that
    // reaches d, whichever comes first.
    const auto fin = std::upper_bound(s.begin() + 1, s.end(), L - 2 * w);
    const auto en = std::lower_bound(s.begin() + 1, s.end(), d);
    if (en == s.end() || fin <= en) return false;
    const int32_t k = int32_t(en - s.begin());
    const P2 ini = de(v[size_t(k - 1)]), sig = de(v[size_t(k)]);
    const double largo = s[size_t(k)] - s[size_t(k - 1)];
    const P2 p = polar(ini, azimut(ini, sig), largo - (s[size_t(k)] - d));
    P2 q, ua, ub;
    if (camina(p, k, n, 1, w, [&](int32_t m) { return de(v[size_t(m)]); }, q, ua, ub)) {
        a = azimut(p, q);
        if (200 < a && a < 400) {
            a += 200;
            x = q.x, y = q.y;
            return true;
        }
    }
    x = p.x, y = p.y;
    return true;
}

} // namespace

double Rotula_curvado_Longitud(std::span<const Vertice_3D> v, int32_t n) {
    n = std::min<int32_t>(n, int32_t(v.size()) - 1);
    double l = 0;
    for (int64_t k = 2; k <= n; ++k) l += dist(de(v[size_t(k - 1)]), de(v[size_t(k)]));
    return l;
}

bool Rotula_curvado_Posicion(std::span<const Vertice_3D> v, int32_t n, double longitud, double d, double w,
                             double& x, double& y, double& azimut) {
    n = std::min<int32_t>(n, int32_t(v.size()) - 1);
    return posicion(v, n, acumulados(v, n), longitud, d, w, x, y, azimut);
}

std::vector<Lugar_Rotulo> Rotulos_Automaticos(std::span<const Vertice_3D> v, int32_t n, double w, double altura,
                                               double equidistancia) {
    std::vector<Lugar_Rotulo> r;
    n = std::min<int32_t>(n, int32_t(v.size()) - 1);
    if (n < 0) return r;
    const double L = Rotula_curvado_Longitud(v, n);
    const P2 p0 = de(v[0]), pn = de(v[size_t(n)]);
    P2 ultimo = p0;
    double a = 0;
    auto extremo = [&](P2 p) {
        if (200 < a && a < 400) {
            p = polar(p, a, w);
            a += 200;
        }
        r.push_back({p.x, p.y, a, false});
        return p;
    };
    if (dist(p0, pn) > 12 * altura && p0.x != pn.x && p0.y != pn.y) {
        // First end: on the prolongation of the line beyond vertex 0.
        for (int32_t j = 1; j <= n; ++j) {
            a = azimut(de(v[size_t(j)]), p0);
            if (dist(de(v[size_t(j)]), p0) > w / 2) break;
        }
        ultimo = extremo(p0);
        // Second end: the search starts two vertices before the last one.
        if (3 * w < L) {
            bool hallado = false;
            P2 V = de(v[0]);
            for (int32_t j = 2; j <= n; ++j) {
                V = de(v[size_t(n - j)]);
                if (dist(pn, V) > w / 2) {
                    hallado = true;
                    break;
                }
            }
            if (hallado) {
                ultimo = polar(pn, azimut(pn, V) - 200, w);
                a = azimut(pn, ultimo);
            } else {
                ultimo = de(v[0]);
                a = azimut(pn, ultimo);
            }
            extremo(pn);
        }
    }
    if (5 * w < L) {
        if (L > 14 * altura) {
            if (equidistancia > 0 && std::isfinite(L)) {
                const std::vector<double> s = acumulados(v, n);
                // Past the first distance that finds no place, none further on does. A line long
                // enough for more labels than any drawing holds (a contour through a stray point
                // thousands of kilometres away) stops at the most.
                for (double d = equidistancia; d <= L && r.size() < Rotulos_Por_Curva_Max; d += equidistancia) {
                    double x = 0, y = 0;
                    if (!posicion(v, n, s, L, d, w, x, y, a)) break;
                    r.push_back({x, y, a, false});
                }
            }
        } else {
            r.push_back({ultimo.x, ultimo.y, 0, true});
        }
    }
    return r;
}

std::vector<Lugar_Rotulo> Rotulos_Alineacion(std::span<const Vertice_3D> v, int32_t n, double x1, double y1,
                                              double x2, double y2, double hw) {
    std::vector<Lugar_Rotulo> r;
    n = std::min<int32_t>(n, int32_t(v.size()) - 1);
    auto vert = [&](int32_t m) { return de(v[size_t(m)]); };
    for (int32_t k = 1; k <= n; ++k) {
        const P2 a0 = vert(k - 1), b0 = vert(k);
        double cx = 0, cy = 0;
        if (Interseccion_Segmentos(a0.x, a0.y, b0.x, b0.y, x1, y1, x2, y2, cx, cy) != -1) continue;
        const P2 x{cx, cy};
        P2 f, g, ua, ub;
        if (!camina(x, k, n, 1, hw, vert, f, ua, ub)) f = ua;
        const P2 ub_adelante = ub;
        if (k == 1) {
            g = ub_adelante;
        } else if (!camina(x, k - 1, 1, -1, hw, vert, g, ua, ub)) {
            g = vert(1);
        }
        const double a = azimut(f, g), c = dist(f, g);
        if (!(c < 4 * hw)) continue;
        if (a < 200 || a > 400) r.push_back({f.x, f.y, a, false});
        else r.push_back({g.x, g.y, a + 200, false});
    }
    return r;
}

double Rotulo_Altura_Propuesta(double escala) {
    const double objetivo = escala * Rotulo_Pixeles_Propuestos;
    if (!std::isfinite(objetivo) || objetivo <= 0) return 0.2;
    // The round heights of the target's decade and the next; the nearest on a log scale.
    // Below 1 the factor is divided by a power of ten, which keeps 0.25 the round number it is.
    const double k = std::floor(std::log10(objetivo));
    const double potencia = std::pow(10.0, std::abs(k));
    double mejor = 0, distancia = HUGE_VAL;
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double h = k >= 0 ? f * potencia : f / potencia, e = std::abs(std::log(h / objetivo));
        if (e < distancia) mejor = h, distancia = e;
    }
    return mejor;
}

} // namespace qlm
