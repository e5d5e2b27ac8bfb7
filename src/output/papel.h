// Picture position to world position of the active drawing's view (the inverse of Pantalla_X and
// Pantalla_Y, without rounding).
// Picture ↔ world conversions that also hold while a print page is drawn: the picture
// coordinate is first rescaled from the drawing picture to the page.
#pragma once

namespace qlm {

// X × Escala + X0.
double Papel_a_Dibujo_X(double x);
// (Alto_Pantalla − Y) × Escala / K + Y0, K 0 taken as 1.
double Papel_a_Dibujo_Y(double y);
double Papel_a_Dibujo_X(double px);
double Papel_a_Dibujo_Y(double py);
double Papel_Factor(double v);
double Papel_a_Dibujo_Dist(double v);
double Dibujo_a_Papel_Dist(double v);

} // namespace qlm
