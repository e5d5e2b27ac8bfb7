// Picture ↔ world conversions that also hold while a print page is drawn: the picture
// coordinate is first rescaled from the drawing picture to the page.
#pragma once

namespace qlm {

double Papel_a_Dibujo_X(double px);
double Papel_a_Dibujo_Y(double py);
double Papel_Factor(double v);
double Papel_a_Dibujo_Dist(double v);
double Dibujo_a_Papel_Dist(double v);

} // namespace qlm
