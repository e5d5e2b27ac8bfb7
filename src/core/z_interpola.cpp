#include "core/z_interpola.h"

namespace qlm {

double Z_Interpola_Tramo(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                         double z3, double x, double y) {
    if (x == x1 && y == y1) return z1;
    if (x == x2 && y == y2) return z2;
    if (x == x3 && y == y3) return z3;
    // Corner 1 + u (position - corner 1) = corner 2 + s (corner 3 - corner 2).
    const double ax = x - x1, ay = y - y1;
    const double bx = x3 - x2, by = y3 - y2;
    const double det = ax * -by - ay * -bx;
    if (det == 0) return 0;
    const double cx = x2 - x1, cy = y2 - y1;
    const double u = (cx * -by - cy * -bx) / det;
    const double s = (ax * cy - ay * cx) / det;
    // A cut at corner 1 itself leaves no line to interpolate along.
    if (u == 0) return 0;
    const double zc = z2 + s * (z3 - z2);
    return z1 + (zc - z1) / u;
}

} // namespace qlm
