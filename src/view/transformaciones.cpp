/*
 * Converts between world coordinates and picture pixels with the origin, scale and K of
 * W.Vista_Estado, and draws world segments. Linea_Mundo takes both ends through Pantalla_Xd and
 * Pantalla_Yd, and Segmento_Recortado has Recorta_Segmento cut the result before it reaches
 * Picture::Line. World Y grows upwards and picture Y downwards, so the Y conversions subtract from
 * Alto_Pantalla.
 */
#include "view/transformaciones.h"

#include "view/sel_estado.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "work/vista.h"

#include <cmath>
#include <limits>

namespace qlm {

namespace {

// A whole double into a Long; false when it does not fit (the conversion would overflow).
bool a_largo(double v, int32_t& r) {
    // Tested before the cast, because casting a double outside the range of int32_t is undefined
    // behaviour.
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return false;
    r = static_cast<int32_t>(v);
    return true;
}

int32_t acota(int32_t r) { return r > 32000 ? 32000 : (r < -32000 ? -32000 : r); }

double& k_valida() {
    double& k = W.Vista_Estado.K;
    if (k == 0) k = 1.0;
    return k;
}

} // namespace

double Pantalla_Xd(double X) {
    const auto& v = W.Vista_Estado;
    if (v.Escala == 0) return 0;
    return std::floor((X - v.X0) / v.Escala);
}

// With Alto_Pantalla 600, Y0 100, K 1 and Escala 0.5, Y 110.2 lies 20.4 pixels up, floored to 20,
// and gives 580.
double Pantalla_Yd(double Y) {
    const double k = k_valida();
    const auto& v = W.Vista_Estado;
    if (v.Escala == 0) return 0;
    // Alto_Pantalla may hold a fraction (a cursor zoom stores the height over K): the Long
    // conversion rounds half to even.
    return std::nearbyint(v.Alto_Pantalla - std::floor((Y - v.Y0) * k / v.Escala));
}

int32_t Pantalla_X(double X) {
    int32_t r = 0;
    if (!a_largo(Pantalla_Xd(X), r)) return 0;
    return acota(r);
}

int32_t Pantalla_Y(double Y) {
    int32_t r = 0;
    if (!a_largo(Pantalla_Yd(Y), r)) return 0;
    return acota(r);
}

double XrOr(double px) {
    const auto& v = W.Vista_Estado;
    double w = px * v.Escala + v.X0;
    if (Captura.Panel_Orto) w = std::floor(w);  // the "orto" panel gives whole units
    return w;
}

double YrOr(double py) {
    const double k = k_valida();
    const auto& v = W.Vista_Estado;
    double w = (v.Alto_Pantalla - py) * v.Escala / k + v.Y0;
    if (Captura.Panel_Orto) w = std::floor(w);  // the "orto" panel gives whole units
    return w;
}

bool Recorta_Segmento(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                      double ymax) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // One entry per side: xmin, xmax, ymin, ymax. A negative p enters the box at that side and
    // raises t0, a positive one leaves it and lowers t1. From x -100 to 300 in a box 0..200, t0
    // becomes 0.25 and t1 0.75, so the ends become 0 and 200.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: either wholly outside it, or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    // Both cuts are measured from the original start. An end that needs no cut keeps its exact
    // value.
    const double ax = x1, ay = y1;
    if (t1 < 1) {
        x2 = ax + t1 * dx;
        y2 = ay + t1 * dy;
    }
    if (t0 > 0) {
        x1 = ax + t0 * dx;
        y1 = ay + t0 * dy;
    }
    return true;
}

void Segmento_Recortado(Picture& pic, double x1, double y1, double x2, double y2, int32_t color) {
    constexpr double margen = 64;          // wider than any pen, so clipped ends stay unseen
    if (!Recorta_Segmento(x1, y1, x2, y2, -margen, -margen, pic.Ancho() + margen, pic.Alto() + margen)) return;
    pic.Line(x1, y1, x2, y2, color);
}

void Linea_Mundo(Picture& pic, double X1, double Y1, double X2, double Y2, int32_t color) {
    Segmento_Recortado(pic, Pantalla_Xd(X1), Pantalla_Yd(Y1), Pantalla_Xd(X2), Pantalla_Yd(Y2), color);
}

} // namespace qlm
