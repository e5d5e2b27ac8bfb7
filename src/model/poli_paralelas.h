// Parallels: the offset of a whole polyline (the one offset routine of the program, also used by
// walls, platforms and solids) and the parallel of one segment, with the side and proposed
// distance taken from a clicked point.
#pragma once

#include <cstdint>

namespace qlm {

// Appends the parallel of polyline `indice` at the signed distance (positive to the right of the
// direction of travel): one new point per corner and a new polyline through them, which is then
// polyline NPol. With `dada` 0 the distance is asked (the caller's variable receives the number
// typed; the sign stays the caller's). Nothing is created for a distance of 0 or index 0. With
// `sin_redibujo` 0 every polyline is drawn over the picture afterwards.
void Paralela_a_Pol(int32_t indice, double& distancia, int16_t dada, int16_t sin_redibujo);

// Side (+1 right of A->B, -1 left) and distance of the clicked point C from the line AB, and the
// foot F of the perpendicular from C. A kernel.
void Paralela_Lado(double XA, double YA, double XB, double YB, double XC, double YC, int& lado, double& s, double& XF,
                   double& YF);

// The parallel of segment a-b (point indices) on the side of the clicked point, at a distance
// asked with the click's distance offered: two new points and a two-vertex polyline.
void Paralela_Segmento(int32_t a, int32_t b, double X, double Y);

// The parallel of polyline `pol` on the side of the click, from its segment a-b: marks the click's
// perpendicular and the segment, then asks the distance and builds the offset.
void Paralela_Dinamica(int32_t a, int32_t b, double X, double Y, int32_t pol);

} // namespace qlm
