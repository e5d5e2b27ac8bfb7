#include "kernels/predicados_reales.h"

#include <cmath>

namespace qlm::detalle {

namespace {

// a * b = p + e exactly.
void dos_producto(double a, double b, double& p, double& e) {
    p = a * b;
    e = std::fma(a, b, -p);
}

// a + b = s + e exactly.
void dos_suma(double a, double b, double& s, double& e) {
    s = a + b;
    const double bv = s - a, av = s - bv;
    e = (a - av) + (b - bv);
}

// Adds b to the expansion e[0..n) (components apart and growing in size, zeros left out).
void suma(double* e, int& n, double b) {
    double q = b;
    int m = 0;
    for (int i = 0; i < n; ++i) {
        double s = 0, h = 0;
        dos_suma(q, e[i], s, h);
        q = s;
        if (h != 0) e[m++] = h;
    }
    if (q != 0) e[m++] = q;
    n = m;
}

} // namespace

int Orienta_Expansion(double ax, double ay, double bx, double by, double cx, double cy) {
    // (bx - ax)(cy - ay) - (by - ay)(cx - ax), the products of ax and ay with each other gone:
    // six exact products, twelve terms.
    const double f[6][2] = {{bx, cy}, {-bx, ay}, {-ax, cy}, {-by, cx}, {by, ax}, {ay, cx}};
    double e[16];
    int n = 0;
    for (const auto& [u, v] : f) {
        double p = 0, r = 0;
        dos_producto(u, v, p, r);
        suma(e, n, r);
        suma(e, n, p);
    }
    // The largest component, the last, carries the sign of the sum.
    return n == 0 ? 0 : e[n - 1] > 0 ? 1 : -1;
}

} // namespace qlm::detalle
