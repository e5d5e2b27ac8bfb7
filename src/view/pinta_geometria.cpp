/*
 * Numeric helpers that tolerate degenerate input: rounding saturates, the escapement is built on
 * that rounding, and the circle solver reports failure by its return value.
 */
#include "view/pinta_geometria.h"

#include <cmath>
#include <limits>

namespace qlm::pinta {

int64_t CLng(double x) {
    // Coordinates of a damaged work can be anything: out of range (or NaN) saturates instead of
    // being undefined.
    const double r = std::nearbyint(x);
    // Just under 2^63 (about 9.223e18), so what passes both limits fits the cast.
    if (r >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (r <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return r == r ? int64_t(r) : 0;
}

int32_t Angulo_Texto_Ajusta(double orientacion) {
    auto e = int32_t(CLng(3600 - 9 * orientacion));
    // Quarter turns move a tenth of a degree: orientation 100 gives 2700, then 2701.
    if (e == 900 || e == 1800 || e == 2700 || e == 3600) ++e;
    return e;
}

bool Circulo_Tres_Puntos(double x1, double y1, double x2, double y2, double x3, double y3,
                         double& xc, double& yc, double& r) {
    double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    // d is four times the triangle's signed area; on false the outputs stay unwritten.
    if (std::abs(d) < 1e-12) return false;
    double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
    xc = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d;
    yc = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d;
    r = std::hypot(x1 - xc, y1 - yc);
    return true;
}

} // namespace qlm::pinta
