// Orientation and in-circle tests on plane points in metres (doubles). The orientation is exact:
// the sign of the determinant of the doubles as given, never turned by rounding. A double answer
// whose size clears its rounding bound (Shewchuk's orient2d filter) is kept, which is almost
// always; a doubtful one is summed again exactly, term by term, as an expansion of doubles. The
// in-circle test only chooses between valid diagonals, so its filtered double answer serves.
#pragma once

#include <cmath>

namespace qlm {

namespace detalle {
// The sign of the orientation determinant summed exactly; for the doubtful cases of `Orienta`.
int Orienta_Expansion(double ax, double ay, double bx, double by, double cx, double cy);
} // namespace detalle

// +1 when a -> b -> c turns counter-clockwise, -1 clockwise, 0 exactly on one line.
inline int Orienta(double ax, double ay, double bx, double by, double cx, double cy) {
    const double l = (bx - ax) * (cy - ay), r = (by - ay) * (cx - ax);
    const double d = l - r;
    // Rounding bound of the expression.
    const double cota = 3.3306690738754716e-16 * (std::fabs(l) + std::fabs(r));
    if (d > cota) return 1;
    if (-d > cota) return -1;
    return detalle::Orienta_Expansion(ax, ay, bx, by, cx, cy);
}

// Positive when d lies inside the circle through a, b, c taken counter-clockwise, negative
// outside (for clockwise a, b, c the sign is reversed), 0 on it.
inline double En_Circulo(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const double adx = ax - dx, ady = ay - dy, bdx = bx - dx, bdy = by - dy, cdx = cx - dx, cdy = cy - dy;
    const double a = adx * adx + ady * ady, b = bdx * bdx + bdy * bdy, c = cdx * cdx + cdy * cdy;
    return a * (bdx * cdy - cdx * bdy) + b * (cdx * ady - adx * cdy) + c * (adx * bdy - bdx * ady);
}

} // namespace qlm
