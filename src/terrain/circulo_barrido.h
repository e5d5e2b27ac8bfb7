// The circumcircle test of the sweep by X in floating point, as the terrain core has always
// computed it: the centre from the slopes of two sides, in the triangle's stored corner order.
// Where a point lies exactly on a circle, rounding decides, and the core follows that decision.
#pragma once

#include <cstdint>

namespace qlm {

// 32-bit integer sum and difference: a result outside the range throws ErrorVB 6 (overflow).
int32_t Suma32(int32_t a, int32_t b);
int32_t Resta32(int32_t a, int32_t b);

// `plano`: three corners on one horizontal line; the test then answers "outside" without a circle.
struct Circulo_Barrido {
    double xc = 0, yc = 0, rsqr = 0;
    bool plano = false;
};

// The circle through (x1, y1), (x2, y2), (x3, y3) in that order. Sums and differences of the
// coordinates are 32-bit operations: one that leaves the range throws ErrorVB 6.
Circulo_Barrido Circulo_Del_Barrido(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3);

// (xp, yp) inside the circle or on it.
bool Dentro_Del_Circulo(const Circulo_Barrido& c, int32_t xp, int32_t yp);

// What the sweep decides when point (xp, yp) comes: the circle lies wholly left of it (the
// triangle is complete and not tested), or else the point is inside or on it.
bool Abre_En_El_Barrido(const Circulo_Barrido& c, int32_t xp, int32_t yp);

} // namespace qlm
