#include "kernels/sobre_lado.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qlm {

double Lugar_Sobre_Lado(double px, double py, double ax, double ay, double bx, double by) {
    const double ex = bx - ax, ey = by - ay, qx = px - ax, qy = py - ay;
    const double l2 = ex * ex + ey * ey;
    if (!(l2 > 0)) return -1;
    const double t = (qx * ex + qy * ey) / l2;
    if (!(t > 0 && t < 1)) return -1;
    // The distance to the line times the side's length. Each coordinate stands for its typed value
    // within half a unit of its last binary digit; eight such units of the largest one cover the
    // three points' rounding, and nothing a surveyor measures.
    const double c = ex * qy - ey * qx;
    const double mayor = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by), std::fabs(px), std::fabs(py)});
    const double r = Rotura_Sobre_Lado + 8 * std::numeric_limits<double>::epsilon() * mayor;
    return c * c <= r * r * l2 ? t : -1;
}

} // namespace qlm
