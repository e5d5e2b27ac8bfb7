#include "view/flecha.h"

#include "platform/picture.h"
#include "view/transformaciones.h"

#include <cmath>

namespace qlm {

void Dibuja_Flecha(Picture& img, double X, double Y, double XA, double YA, double XB, double YB) {
    // Screen direction of A->B (the picture's y grows downwards).
    const double dx = Pantalla_X(XB) - Pantalla_X(XA), dy = Pantalla_Y(YB) - Pantalla_Y(YA);
    const double l = std::hypot(dx, dy);
    if (!(l > 0)) return;
    const double ux = dx / l, uy = dy / l;
    const double px = Pantalla_X(X), py = Pantalla_Y(Y);
    const double tx = px + ux * 15, ty = py + uy * 15;        // tip
    img.Line(px, py, tx, ty);
    // Two barbs of 6 pixels at 30 degrees each side of the shaft.
    const double c = std::cos(0.5235987756), s = std::sin(0.5235987756);
    for (const double sg : {1.0, -1.0}) {
        const double rx = -ux * c + sg * uy * s, ry = -uy * c - sg * ux * s;
        img.Line(tx, ty, tx + rx * 6, ty + ry * 6);
    }
}

} // namespace qlm
