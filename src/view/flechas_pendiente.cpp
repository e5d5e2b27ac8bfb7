#include "view/flechas_pendiente.h"

#include "core/intersecciones.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr double Lado_Minimo = 0.03;       // metres
constexpr double Largo_Divisor = 1.5;
constexpr double Llano = 0.0003;           // metres between the arrow's ends
constexpr double Cabeza_Pixeles = 20;

double dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

} // namespace

bool Flecha_Pendiente_Calcula(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                              double z3, double escala, Flecha_Pendiente& f) {
    const double d12 = dist(x1, y1, x2, y2), d23 = dist(x2, y2, x3, y3), d31 = dist(x3, y3, x1, y1);
    if (!(d12 >= Lado_Minimo && d23 >= Lado_Minimo && d31 >= Lado_Minimo)) return false;
    // The centroid and its distances to the midpoints of two sides; a needle has them beyond
    // every side.
    const double gx = (x1 + x2 + x3) / 3, gy = (y1 + y2 + y3) / 3;
    const double r1 = dist((x1 + x2) / 2, (y1 + y2) / 2, gx, gy), r2 = dist((x2 + x3) / 2, (y2 + y3) / 2, gx, gy);
    const double lado_max = std::max({d12, d23, d31});
    if (r1 > lado_max || r2 > lado_max) return false;
    const double r = std::min(r1, r2);
    // The triangle's plane, z = z1 + p (x - x1) + q (y - y1); a triangle without area has none.
    const double ex = x2 - x1, ey = y2 - y1, ez = z2 - z1, fx = x3 - x1, fy = y3 - y1, fz = z3 - z1;
    const double nz = ex * fy - ey * fx;
    if (nz == 0) return false;
    const double p = -(ey * fz - ez * fy) / nz, q = -(ez * fx - ex * fz) / nz;
    auto cota = [&](double x, double y) { return z1 + p * (x - x1) + q * (y - y1); };
    const double zg = cota(gx, gy);

    // The level line through the centroid: the difference of the points at the centroid's height
    // on sides 1-2 and 1-3.
    const double t2 = (z1 - zg) / (z1 != z2 ? z1 - z2 : 0.001), t3 = (z1 - zg) / (z1 != z3 ? z1 - z3 : 0.001);
    const double ax = x2 + (x1 - x2) * t2, ay = y2 + (y1 - y2) * t2;
    const double bx = x2 + (x1 - x3) * t3, by = y2 + (y1 - y3) * t3;
    const double d = std::hypot(bx - ax, by - ay);
    if (d == 0 || !std::isfinite(d)) return false;
    // u along the level line, v across it (a quarter turn clockwise from u).
    const double ux = (bx - ax) / d, uy = (by - ay) / d, vx = uy, vy = -ux;

    // How far the line across it reaches inside the triangle.
    const double e1x = gx + 10 * r2 * vx, e1y = gy + 10 * r2 * vy, e2x = gx - 10 * r2 * vx, e2y = gy - 10 * r2 * vy;
    auto alcance = [&](double px, double py, double qx, double qy, double defecto) {
        double x = 0, y = 0;
        if (Interseccion_Segmentos(e1x, e1y, e2x, e2y, px, py, qx, qy, x, y) == -1) return dist(gx, gy, x, y);
        return defecto;
    };
    const double c1 = alcance(x1, y1, x2, y2, r), c2 = alcance(x1, y1, x3, y3, r2), c3 = alcance(x3, y3, x2, y2, 0);
    double c = c1;
    if (c == 0) c = c2;
    if (c == 0) c = c3;
    if (c == 0) return false;
    if (c2 > 0 && c > c2) c = c2;
    if (c3 > 0 && c > c3) c = c3;

    const double l = c / Largo_Divisor;
    f.Ax = gx + l * vx, f.Ay = gy + l * vy;
    f.Bx = gx - l * vx, f.By = gy - l * vy;
    const double za = cota(f.Ax, f.Ay), zb = cota(f.Bx, f.By);
    if (za > zb - Llano && za < zb + Llano) return false;

    // The head at the lower end, pointing on downhill: H long, H / 2 wide, its tip H / 2 beyond
    // the shaft.
    const bool baja_b = za > zb;
    const double tx = baja_b ? f.Bx : f.Ax, ty = baja_b ? f.By : f.Ay;
    const double ox = baja_b ? -vx : vx, oy = baja_b ? -vy : vy;
    double h = Cabeza_Pixeles * escala;
    if (2 * h > c) h = c / 2;
    f.Cabeza = escala > 0 && h / escala >= 1;
    if (!f.Cabeza) return true;
    const double bx0 = tx - h / 2 * ox, by0 = ty - h / 2 * oy;
    f.S1x = bx0 + h / 4 * ux, f.S1y = by0 + h / 4 * uy;
    f.S2x = bx0 - h / 4 * ux, f.S2y = by0 - h / 4 * uy;
    f.Kx = bx0 + h * ox, f.Ky = by0 + h * oy;
    return true;
}

} // namespace qlm
