// Exact geometric predicates on 32-bit integer plane points (0.1 mm units), for the Delaunay core.
// Every answer is exact: no rounding ever turns a point to the wrong side.
#pragma once

#include <cstdint>

namespace qlm {

// Sign of the turn a → b → c: +1 counter-clockwise, -1 clockwise, 0 on one line.
inline int Giro_Signo(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy) {
    const __int128 d = __int128(int64_t(bx) - ax) * (int64_t(cy) - ay) - __int128(int64_t(by) - ay) * (int64_t(cx) - ax);
    return (d > 0) - (d < 0);
}

// The in-circle sign from the corners' offsets to the point, for offsets of 2^30 or more.
int En_Circulo_Lejano(int64_t adx, int64_t ady, int64_t bdx, int64_t bdy, int64_t cdx, int64_t cdy);

// Sign of the in-circle determinant of d against the circle through a, b, c (counter-clockwise):
// +1 inside, -1 outside, 0 on the circle.
inline int En_Circulo_Signo(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy, int32_t dx,
                            int32_t dy) {
    const int64_t adx = int64_t(ax) - dx, ady = int64_t(ay) - dy, bdx = int64_t(bx) - dx, bdy = int64_t(by) - dy,
                  cdx = int64_t(cx) - dx, cdy = int64_t(cy) - dy;
    // Offsets below 2^30 (always so between points of one terrain model): squares and cross
    // products fit 64 bits and the determinant 128, exactly.
    constexpr int64_t B = int64_t(1) << 30;
    if ((uint64_t(adx + B) | uint64_t(ady + B) | uint64_t(bdx + B) | uint64_t(bdy + B) | uint64_t(cdx + B) |
         uint64_t(cdy + B)) < uint64_t(2 * B)) {
        const int64_t alift = adx * adx + ady * ady, blift = bdx * bdx + bdy * bdy, clift = cdx * cdx + cdy * cdy;
        const __int128 d = __int128(alift) * (bdx * cdy - cdx * bdy) + __int128(blift) * (cdx * ady - adx * cdy) +
                           __int128(clift) * (adx * bdy - bdx * ady);
        return (d > 0) - (d < 0);
    }
    return En_Circulo_Lejano(adx, ady, bdx, bdy, cdx, cdy);
}

// A corner for the perturbed test: its coordinates and its rank (a later rank is a later point).
struct Punto_Rango {
    int32_t x, y;
    int32_t rango;
};

// The in-circle test with ties broken as if each point sat infinitesimally inside every circle
// through earlier points: of four points on one circle, the one of highest rank counts as inside
// the circle of the other three (a repeated point likewise). +1 inside, -1 outside; 0 only when
// all four lie on one line.
int En_Circulo_Perturbado(const Punto_Rango& a, const Punto_Rango& b, const Punto_Rango& c, const Punto_Rango& d);

} // namespace qlm
