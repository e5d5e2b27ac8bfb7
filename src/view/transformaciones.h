// World ↔ picture transforms of the active drawing's view (W.Vista_Estado).
//
// Pantalla_X/Pantalla_Y give whole pixels clamped to ±32000: pickers and anything that compares
// pixel positions use them. Painting a segment with those clamped ends would bend a line that
// runs far outside the picture, so the painters use the unclamped Pantalla_Xd/Pantalla_Yd and
// clip in double precision (Linea_Mundo, Segmento_Recortado).
#pragma once

#include <cstdint>

namespace qlm {

class Picture;

// Picture X of world X: Int((X - X0) / Escala), 0 when Escala is 0 or the result does not fit in
// 32 bits, clamped to -32000..32000.
int32_t Pantalla_X(double X);
// Picture Y of world Y: Alto_Pantalla - Int((Y - Y0) × K / Escala) rounded half to even; 0 and
// the clamp as Pantalla_X. K 0 is taken (and stored) as 1.
int32_t Pantalla_Y(double Y);

// The same whole pixels without the clamp or the 32-bit limit (0 when Escala is 0).
double Pantalla_Xd(double X);
double Pantalla_Yd(double Y);

// World X of picture X: px × Escala + X0; whole units (rounded down) while the orto aid is on.
double XrOr(double px);
// World Y of picture Y: (Alto_Pantalla - py) × Escala / K + Y0 (K 0 is stored as 1); whole
// units while the orto aid is on.
double YrOr(double py);

// Cuts the segment to the box [xmin, xmax] × [ymin, ymax] in double precision (Liang-Barsky).
// Returns false when nothing of it lies in the box or an end is not finite.
bool Recorta_Segmento(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                      double ymax);

// Draws the segment between two picture positions (any size) clipped to the picture plus a
// margin wider than any pen; `color` < 0 is the fore colour.
void Segmento_Recortado(Picture& pic, double x1, double y1, double x2, double y2, int32_t color = -1);
// Draws the world segment through the view transforms, clipped.
void Linea_Mundo(Picture& pic, double X1, double Y1, double X2, double Y2, int32_t color = -1);

} // namespace qlm
