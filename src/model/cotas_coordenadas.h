// Coordinate labels of points: X, Y, Z or X and Y of the point nearest to a click, written
// upward from just above the point or horizontally beside it.
#pragma once

#include <QString>

namespace qlm {

// Labels the point nearest to (x, y) with the label kind "X=", "Y=", "Z=", "XY=" (vertical) or
// "X", "Y", "Z", "XY" (horizontal); nothing when no point is found or the kind is unknown.
void Acota_Coordenadas(double x, double y, const QString& tipo);

} // namespace qlm
