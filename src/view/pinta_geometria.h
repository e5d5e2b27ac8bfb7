// Small geometric kernels of the painters: polar points as picture points, the text escapement,
// circles through three points, rounding as the painters round (halves to even). Azimuths,
// polar points and the contrast colour are the common ones (core/geometria.h, core/colores.h).
// Pure functions: no state, no drawing.
#pragma once

#include "core/colores.h"
#include "core/geometria.h"

#include <QPointF>
#include <QString>
#include <cstdint>

namespace qlm::pinta {

// Nearest whole number, halves to the even neighbour.
int64_t CLng(double x);

// The point at an azimuth and distance from (x, y).
inline QPointF Polar(double x, double y, double az, double dist) {
    double px = 0, py = 0;
    Punto_Polar(x, y, az, dist, px, py);
    return {px, py};
}
inline QPointF Polar(QPointF p, double az, double dist) { return Polar(p.x(), p.y(), az, dist); }

// Escapement in tenths of a degree counter-clockwise for a text orientation in gons.
int32_t Angulo_Texto_Ajusta(double orientacion);

// Centre of the circle through three points; false when they are collinear (or two coincide).
bool Circulo_Tres_Puntos(double x1, double y1, double x2, double y2, double x3, double y3,
                         double& xc, double& yc, double& r);

} // namespace qlm::pinta
