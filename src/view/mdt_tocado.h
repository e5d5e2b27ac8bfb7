// Locating a point on the terrain model.
#pragma once

#include <cstdint>

namespace qlm {

// The first triangle, from `inicio` on, that contains (x, y) (edges included); -1 when none does.
int32_t MDT_tocado(double x, double y, int32_t inicio = 0);
// The same by a walk of every triangle in index order (shared among threads for a large model),
// without the triangle grid; within a mouse move's search it gives way to a newer move (-1).
int32_t MDT_tocado_Recorre(double x, double y, int32_t inicio = 0);

} // namespace qlm

namespace qlm {

// The terrain height at (x, y) on the plane of the first triangle that holds it; 0 with
// sin_triangulo = -1 when none does (sin_triangulo is left alone otherwise).
double MDT_Cota_Punto(double x, double y, int16_t& sin_triangulo);

// Side of the directed line b-c on which point a lies: -1 left, 1 right, 0 on it (exactly).
// Indices outside the point arrays answer 0.
int16_t Punto_en_Triangulo0(int32_t a, int32_t b, int32_t c);

// True when point p lies in triangle a, b, c, its sides included.
bool Punto_en_Triangulo(int32_t p, int32_t a, int32_t b, int32_t c);

} // namespace qlm
