// The slope arrow of one terrain triangle: a shaft across its centroid at right angles to the
// level line of its plane, sized to stay inside the triangle, and a head at the lower end, so the
// arrow points the way the ground falls fastest.
//
// Kernel: plain values in world units, no state, no drawing.
#pragma once

#include <cstdint>

namespace qlm {

struct Flecha_Pendiente {
    double Ax = 0, Ay = 0, Bx = 0, By = 0;         // the shaft
    bool Cabeza = false;                           // false when the head would be under a pixel
    double Kx = 0, Ky = 0;                         // the head's tip
    double S1x = 0, S1y = 0, S2x = 0, S2y = 0;     // and the corners of its base
};

// The arrow of the triangle P1, P2, P3 drawn at `escala` world units per pixel (the head is 20
// pixels long, at most half the arrow's reach). False when the triangle gets none: a side under
// 0.03, a needle, a level plane, or arrow ends within 0.0003 of one height.
bool Flecha_Pendiente_Calcula(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                              double z3, double escala, Flecha_Pendiente& f);

} // namespace qlm
