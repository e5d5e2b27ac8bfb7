// Orientation and in-circle tests on plane points in metres (doubles). The orientation is exact
// in practice: a double answer whose size clears its rounding bound is kept, and the rare
// doubtful one is computed again in 113-bit arithmetic, in which the differences and products of
// survey coordinates are exact. The in-circle test only chooses between valid diagonals, so its
// filtered double answer serves.
#pragma once

#include <cmath>

namespace qlm {

// +1 when a -> b -> c turns counter-clockwise, -1 clockwise, 0 on one line.
inline int Orienta(double ax, double ay, double bx, double by, double cx, double cy) {
    const double l = (bx - ax) * (cy - ay), r = (by - ay) * (cx - ax);
    const double d = l - r;
    // Rounding bound of the expression (after Shewchuk's orient2d filter).
    const double cota = 3.3306690738754716e-16 * (std::fabs(l) + std::fabs(r));
    if (d > cota) return 1;
    if (-d > cota) return -1;
    using Q = __float128;
    const Q e = (Q(bx) - Q(ax)) * (Q(cy) - Q(ay)) - (Q(by) - Q(ay)) * (Q(cx) - Q(ax));
    return (e > 0) - (e < 0);
}

// Positive when d lies inside the circle through a, b, c taken counter-clockwise, negative
// outside (for clockwise a, b, c the sign is reversed), 0 on it.
inline double En_Circulo(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const double adx = ax - dx, ady = ay - dy, bdx = bx - dx, bdy = by - dy, cdx = cx - dx, cdy = cy - dy;
    const double a = adx * adx + ady * ady, b = bdx * bdx + bdy * bdy, c = cdx * cdx + cdy * cdy;
    return a * (bdx * cdy - cdx * bdy) + b * (cdx * ady - adx * cdy) + c * (adx * bdy - bdx * ady);
}

} // namespace qlm
