/*
 * Builds the circle through three corners and tests points against it for a sweep by X. Corner
 * coordinates pass through range-checked 32-bit sums and differences before the work turns to
 * doubles, so an extreme corner throws instead of wrapping. Both tests only read the finished
 * circle, and a flat one answers false in each.
 */
#include "terrain/circulo_barrido.h"

#include "core/error_vb.h"

#include <cmath>
#include <limits>

namespace qlm {

namespace {

// The operands are widened to 64 bits first, so the exact result is checked: 2147483647 + 1
// arrives as 2147483648 and throws.
int32_t rango32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento));
    return int32_t(v);
}
int32_t suma(int32_t a, int32_t b) { return rango32(int64_t(a) + b); }
int32_t resta(int32_t a, int32_t b) { return rango32(int64_t(a) - b); }

// The differences compared with this are whole numbers, so only 0 falls below it.
constexpr double EPS = 0.000001;

} // namespace

int32_t Suma32(int32_t a, int32_t b) { return suma(a, b); }
int32_t Resta32(int32_t a, int32_t b) { return resta(a, b); }

Circulo_Barrido Circulo_Del_Barrido(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
    Circulo_Barrido c;
    if (std::abs(double(resta(y1, y2))) < EPS && std::abs(double(resta(y2, y3))) < EPS) {
        c.plano = true;
        return c;
    }
    double xc, yc;
    // A level first side has a vertical bisector, whose slope would divide by zero, so xc is
    // simply that side's midpoint. Corners (0,0), (4,0), (0,4) give m2 = 1, xc = 2, yc = 2 and
    // rsqr = 8.
    if (std::abs(double(resta(y2, y1))) < EPS) {
        const double m2 = -double(resta(x3, x2)) / double(resta(y3, y2));
        const double mx2 = double(suma(x2, x3)) / 2.0;
        const double my2 = double(suma(y2, y3)) / 2.0;
        xc = double(suma(x2, x1)) / 2.0;
        yc = m2 * (xc - mx2) + my2;
    } else if (std::abs(double(resta(y3, y2))) < EPS) {
        const double m1 = -double(resta(x2, x1)) / double(resta(y2, y1));
        const double mx1 = double(suma(x1, x2)) / 2.0;
        const double my1 = double(suma(y1, y2)) / 2.0;
        xc = double(suma(x3, x2)) / 2.0;
        yc = m1 * (xc - mx1) + my1;
    } else {
        const double m1 = -double(resta(x2, x1)) / double(resta(y2, y1));
        const double m2 = -double(resta(x3, x2)) / double(resta(y3, y2));
        const double mx1 = double(suma(x1, x2)) / 2.0;
        const double mx2 = double(suma(x2, x3)) / 2.0;
        const double my1 = double(suma(y1, y2)) / 2.0;
        const double my2 = double(suma(y2, y3)) / 2.0;
        if (m1 == m2) xc = 0; // collinear corners
        else xc = (m1 * mx1 - m2 * mx2 + my2 - my1) / (m1 - m2);
        yc = m1 * (xc - mx1) + my1;
    }
    c.xc = xc;
    c.yc = yc;
    c.rsqr = (x2 - xc) * (x2 - xc) + (y2 - yc) * (y2 - yc);
    return c;
}

bool Dentro_Del_Circulo(const Circulo_Barrido& c, int32_t xp, int32_t yp) {
    if (c.plano) return false;
    const double drsqr = (xp - c.xc) * (xp - c.xc) + (yp - c.yc) * (yp - c.yc);
    return drsqr <= c.rsqr;
}

// False stands for both a circle already passed and a point outside it; the result does not tell
// them apart.
bool Abre_En_El_Barrido(const Circulo_Barrido& c, int32_t xp, int32_t yp) {
    if (c.plano || c.xc + std::sqrt(c.rsqr) < xp) return false;
    return Dentro_Del_Circulo(c, xp, yp);
}

} // namespace qlm
