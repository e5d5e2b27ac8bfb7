// The plane area and side lengths of one polyline as the dimension and area labels measure them.
#pragma once

#include <cstdint>
#include <span>

namespace qlm {

// Area enclosed by the vertex chain X[i], Y[i], closed from its last vertex back to its first
// (nothing added when the chain already ends on its first vertex); never negative. Independent of
// where the coordinates' origin lies.
double Superficie_Plana(std::span<const double> X, std::span<const double> Y);
// The same area with the sense of the chain: positive when it runs counter-clockwise (X to the
// right, Y up), negative when clockwise.
double Superficie_Orientada(std::span<const double> X, std::span<const double> Y);

// Polyline n of the active drawing: its plane area as above and, in `perimetro`, the sum of its
// n - 1 plane side lengths. 0 and 0 for a polyline that does not exist.
double Pol_Superficie(int32_t n, double& perimetro);

} // namespace qlm
