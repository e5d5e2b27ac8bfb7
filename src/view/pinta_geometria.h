// Small geometric and colour kernels of the painters: azimuths in gons from +Y clockwise, polar
// points, the contrast colour, the text escapement, circles through three points, rounding as
// the painters round (halves to even). Pure functions: no state, no drawing.
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

namespace qlm::pinta {

inline constexpr double Gon_Rad = 0.01570796327;   // radians per gon as the painters use it

// Nearest whole number, halves to the even neighbour.
int64_t CLng(double x);

// Azimuth (gons, 0 <= a < 400) and distance from (x1, y1) to (x2, y2); both 0 for equal points.
void Azimut_Distancia(double x1, double y1, double x2, double y2, double& az, double& dist);
double Azimut(double x1, double y1, double x2, double y2);
// The point at an azimuth and distance from (x, y).
QPointF Polar(double x, double y, double az, double dist);
inline QPointF Polar(QPointF p, double az, double dist) { return Polar(p.x(), p.y(), az, dist); }

// The pen colour that stays visible on the background: white or black (or the near-black of
// the drawing area on black) equal to the background swap to black or white.
int32_t Color_Contrario(int32_t fondo, int32_t pluma);

// Escapement in tenths of a degree counter-clockwise for a text orientation in gons.
int32_t Angulo_Texto_Ajusta(double orientacion);

// Centre of the circle through three points; false when they are collinear (or two coincide).
bool Circulo_Tres_Puntos(double x1, double y1, double x2, double y2, double x3, double y3,
                         double& xc, double& yc, double& r);

// Colours of the standard 16-colour palette the painters name.
int32_t QBColor(int n);

} // namespace qlm::pinta
