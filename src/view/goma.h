// The angle figure of the two-point rubber band.
#pragma once

#include <QString>

namespace qlm {

// Draws, on the drawing picture in its current draw mode, the dotted arc from the east
// direction to the direction vertex → point, the line to the east reference point and a small
// circle there. Returns the angle in gons as text with four decimals and the label point.
void Goma_Angulo(double x0, double y0, double x1, double y1, QString& texto, double& x2, double& y2, int);

} // namespace qlm
