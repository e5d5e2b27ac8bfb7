// Picture position to world position of the active drawing's view (the inverse of Pantalla_X and
// Pantalla_Y, without rounding).
#pragma once

namespace qlm {

// X × Escala + X0.
double Papel_a_Dibujo_X(double x);
// (Alto_Pantalla − Y) × Escala / K + Y0, K 0 taken as 1.
double Papel_a_Dibujo_Y(double y);

} // namespace qlm
