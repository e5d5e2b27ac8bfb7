/*
 * Cuts a triangle with horizontal levels by sorting its corners by height and interpolating along
 * its edges, and separately shades a base colour by the triangle's slope.
 */
#include "view/pinta_triangulos.h"

#include "view/en3d_sombra.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace qlm::pinta {

std::vector<Segmento_Curva> Curvas_Triangulo(Vertice_Tril v1, Vertice_Tril v2, Vertice_Tril v3, double e, double m) {
    std::vector<Segmento_Curva> r;
    if (e == 0) e = 1;
    if (m == 0) m = 5;
    // A corner on a level, or just above it, is raised so that no contour passes exactly through
    // it: with e = 1, 12 becomes 12.001. The corners are copies, so the caller's heights stay.
    for (auto* v : {&v1, &v2, &v3})
        if (v->Z / e - 0.001 < std::floor(v->Z / e) + 0.001) v->Z += 0.001;
    if (v1.Z > v2.Z) std::swap(v1, v2);
    if (v1.Z > v3.Z) std::swap(v1, v3);
    if (v2.Z > v3.Z) std::swap(v2, v3);
    auto punto = [](const Vertice_Tril& a, const Vertice_Tril& b, double c) {
        double t = (c - b.Z) / (a.Z - b.Z);
        return QPointF(b.X + (a.X - b.X) * t, b.Y + (a.Y - b.Y) * t);
    };
    auto maestra = [&](double c) {
        double M = std::floor((c + 0.001) / m) * m;
        return c - 0.001 < M && M < c + 0.001;
    };
    // Each half pairs one short edge with the long edge v1-v3. Levels run from bajo inclusive to
    // alto exclusive, so a level at the middle corner is not traced twice and a flat edge never
    // reaches the division in punto.
    auto mitad = [&](const Vertice_Tril& bajo, const Vertice_Tril& alto, const Vertice_Tril& a1, const Vertice_Tril& b1,
                     const Vertice_Tril& a2, const Vertice_Tril& b2) {
        double c0 = std::floor(bajo.Z / e) * e;
        if (std::abs(c0 - alto.Z) / e > 1000) return false;
        for (int64_t k = 0;; ++k) {
            double c = c0 + double(k) * e;
            if (c > alto.Z) break;
            if (bajo.Z <= c && c < alto.Z) r.push_back({punto(a1, b1, c), punto(a2, b2, c), c, maestra(c)});
        }
        return true;
    };
    // A lower half over the level limit also drops the upper one.
    if (!mitad(v1, v2, v1, v2, v1, v3)) return r;
    mitad(v2, v3, v2, v3, v1, v3);
    return r;
}

int32_t Color_Normal(const Vertice_Tril& a, const Vertice_Tril& b, const Vertice_Tril& c, int32_t base, double factor,
                     double exageracion) {
    if (factor < 1) factor = 1;
    const double ex = (exageracion == 0 ? 1 : exageracion) * factor;
    return Sombra_Tinte(base, Sombra_Coseno(a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z, ex));
}

} // namespace qlm::pinta
