#include "kernels/cruce_segmentos.h"

namespace qlm {

namespace {

// The two values lie on opposite sides of zero, or one of them on it. The products are compared
// with each other rather than subtracted, as the classification has always done.
bool a_ambos_lados(double p1, double q1, double p2, double q2) {
    // c = p - q: c <= 0 is p <= q.
    return (p1 <= q1 && p2 >= q2) || (p1 >= q1 && p2 <= q2);
}

} // namespace

int32_t Segmentos_Cruce_Tipo(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    const bool p1p3 = x1 == x3 && y1 == y3, p2p4 = x2 == x4 && y2 == y4;
    const bool p2p3 = x2 == x3 && y2 == y3, p1p4 = x1 == x4 && y1 == y4;
    if ((p1p3 && p2p4) || (p2p3 && p1p4)) return 3;
    if (p1p3 || p1p4 || p2p3 || p2p4) return 2;
    if (x1 == x2 && y1 == y2) return 1;
    if (x3 == x4 && y3 == y4) return 1;
    if (x1 != x2 && x3 != x4 && (y2 - y1) / (x2 - x1) == (y4 - y3) / (x4 - x3)) return 1;

    if (x1 == x2) x1 += 0.001;
    if (y1 == y2) y1 += 0.001;

    // Does P3-P4 straddle the line of P1-P2?
    const bool corta2 = a_ambos_lados((x2 - x1) * (y3 - y1), (y2 - y1) * (x3 - x1), (x2 - x1) * (y4 - y1), (y2 - y1) * (x4 - x1));
    // Does P1-P2 straddle the line of P3-P4?
    bool corta1;
    if (x3 == x4) corta1 = (x1 <= x3 && x3 <= x2) || (x1 >= x3 && x3 >= x2);
    else if (y3 == y4) corta1 = (y1 <= y3 && y3 <= y2) || (y1 >= y3 && y3 >= y2);
    else
        corta1 = a_ambos_lados((x4 - x3) * (y1 - y3), (y4 - y3) * (x1 - x3), (x4 - x3) * (y2 - y3), (y4 - y3) * (x2 - x3));
    return corta1 && corta2 ? 0 : 1;
}

} // namespace qlm
