/*
 * Scatters points uniformly over a rectangle and takes their heights from a sum of six random
 * Gaussian bumps, then rescales those heights linearly to the requested range. All draws come from
 * one seeded generator, so reordering them changes the points a seed gives.
 */
#include "kernels/puntos_aleatorios.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace qlm {

Puntos_Aleatorios_Lote Puntos_Aleatorios_Genera(const Puntos_Aleatorios_Pide& p) {
    Puntos_Aleatorios_Lote r;
    // The negated comparisons also turn away NaN limits.
    if (p.N <= 0 || !(p.XMax > p.XMin) || !(p.YMax > p.YMin)) return r;
    std::mt19937 g(p.Semilla);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double ancho = p.XMax - p.XMin, alto = p.YMax - p.YMin;

    // A few Gaussian hills and hollows over the rectangle.
    struct Loma { double x, y, r, h; };
    std::vector<Loma> lomas(6);
    for (Loma& l : lomas) {
        l.x = p.XMin + u(g) * ancho;
        l.y = p.YMin + u(g) * alto;
        l.r = (0.15 + 0.35 * u(g)) * std::max(ancho, alto);
        // Heights run from -0.6 to 1.4, so about 70% are hills.
        l.h = u(g) * 2.0 - 0.6;
    }
    auto superficie = [&](double x, double y) {
        double z = 0;
        for (const Loma& l : lomas) {
            const double dx = (x - l.x) / l.r, dy = (y - l.y) / l.r;
            z += l.h * std::exp(-(dx * dx + dy * dy));
        }
        return z;
    };

    const size_t n = size_t(p.N);
    r.X.resize(n), r.Y.resize(n), r.Z.resize(n);
    for (size_t i = 0; i < n; ++i) {
        r.X[i] = p.XMin + u(g) * ancho;
        r.Y[i] = p.YMin + u(g) * alto;
        r.Z[i] = superficie(r.X[i], r.Y[i]);
    }
    // Stretch the heights onto the asked range.
    const auto [lo, hi] = std::minmax_element(r.Z.begin(), r.Z.end());
    const double zlo = *lo, zhi = *hi;
    const double zmin = std::min(p.ZMin, p.ZMax), zmax = std::max(p.ZMin, p.ZMax);
    for (double& z : r.Z) {
        // Equal heights, as with a single point, go to the middle of the range, avoiding 0 / 0.
        const double t = zhi > zlo ? (z - zlo) / (zhi - zlo) : 0.5;
        z = std::round((zmin + t * (zmax - zmin)) * 1000.0) / 1000.0;
    }
    return r;
}

} // namespace qlm
