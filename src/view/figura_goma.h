// The angle figure of a pending segment: a short reference line towards +X at the first point
// and an arc from it to the segment, drawn with the picture's current pen (twice with the XOR pen
// leaves the picture as it was).
#pragma once

#include <QString>

namespace qlm {

class Picture;

// The angle of the segment from the +X direction, in gons 0..200.
double Angulo_desde_X(double azimut);

// Draws the figure of segment 1-2 at point 1 and gives the angle text (4 decimals) and the world
// point on which its text box is centred.
void Figura_Goma(Picture& img, double X1, double Y1, double X2, double Y2, QString& texto, double& XA, double& YA);

} // namespace qlm
