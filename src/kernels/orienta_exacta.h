// The side of a line a point lies on, exactly: the answer of the determinant of the doubles as
// given, never turned by rounding. The plain double answer is kept where it clears its rounding
// bound (Shewchuk's orient2d filter), which is almost always; a doubtful one is summed again
// exactly, term by term, as an expansion of doubles.
#pragma once

#include <cmath>

namespace qlm {

namespace detalle {
int Orienta_Expansion(double ax, double ay, double bx, double by, double cx, double cy);
}

// +1 when a -> b -> c turns counter-clockwise, -1 clockwise, 0 exactly on one line.
inline int Orienta_Exacta(double ax, double ay, double bx, double by, double cx, double cy) {
    const double l = (bx - ax) * (cy - ay), r = (by - ay) * (cx - ax);
    const double d = l - r;
    const double cota = 3.3306690738754716e-16 * (std::fabs(l) + std::fabs(r));
    if (d > cota) return 1;
    if (-d > cota) return -1;
    return detalle::Orienta_Expansion(ax, ay, bx, by, cx, cy);
}

} // namespace qlm
