#include "kernels/predicados_enteros.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

using u128 = unsigned __int128;

// A signed 256-bit integer in two's complement, for the rare exact evaluation of large circles.
struct Ent256 {
    u128 lo = 0, hi = 0;
};

Ent256 producto(__int128 a, __int128 b) {
    const bool negativo = (a < 0) != (b < 0);
    const u128 ua = a < 0 ? u128(0) - u128(a) : u128(a), ub = b < 0 ? u128(0) - u128(b) : u128(b);
    const uint64_t a0 = uint64_t(ua), a1 = uint64_t(ua >> 64), b0 = uint64_t(ub), b1 = uint64_t(ub >> 64);
    const u128 p00 = u128(a0) * b0, medio = u128(a0) * b1 + u128(a1) * b0, p11 = u128(a1) * b1;
    Ent256 r;
    r.lo = p00 + (medio << 64);
    r.hi = p11 + (medio >> 64) + (r.lo < p00 ? 1 : 0);
    if (negativo) {
        r.lo = ~r.lo + 1;
        r.hi = ~r.hi + (r.lo == 0 ? 1 : 0);
    }
    return r;
}

Ent256 suma(Ent256 a, Ent256 b) {
    Ent256 r;
    r.lo = a.lo + b.lo;
    r.hi = a.hi + b.hi + (r.lo < a.lo ? 1 : 0);
    return r;
}

int signo(Ent256 a) {
    if (__int128(a.hi) < 0) return -1;
    return (a.hi != 0 || a.lo != 0) ? 1 : 0;
}

// Differences of 32-bit coordinates stay below 2^33 in magnitude: squares and cross products fit
// 128 bits, and each term of the determinant fits 256.
int en_circulo_exacto(int64_t adx, int64_t ady, int64_t bdx, int64_t bdy, int64_t cdx, int64_t cdy) {
    const __int128 alift = __int128(adx) * adx + __int128(ady) * ady;
    const __int128 blift = __int128(bdx) * bdx + __int128(bdy) * bdy;
    const __int128 clift = __int128(cdx) * cdx + __int128(cdy) * cdy;
    const __int128 bc = __int128(bdx) * cdy - __int128(cdx) * bdy;
    const __int128 ca = __int128(cdx) * ady - __int128(adx) * cdy;
    const __int128 ab = __int128(adx) * bdy - __int128(bdx) * ady;
    return signo(suma(suma(producto(alift, bc), producto(blift, ca)), producto(clift, ab)));
}

} // namespace

int En_Circulo_Lejano(int64_t adx, int64_t ady, int64_t bdx, int64_t bdy, int64_t cdx, int64_t cdy) {
    // Far corners: floating point decides unless the answer lies within its rounding bound.
    const double fadx = double(adx), fady = double(ady), fbdx = double(bdx), fbdy = double(bdy), fcdx = double(cdx),
                 fcdy = double(cdy);
    const double bdxcdy = fbdx * fcdy, cdxbdy = fcdx * fbdy, cdxady = fcdx * fady, adxcdy = fadx * fcdy,
                 adxbdy = fadx * fbdy, bdxady = fbdx * fady;
    const double alift = fadx * fadx + fady * fady, blift = fbdx * fbdx + fbdy * fbdy, clift = fcdx * fcdx + fcdy * fcdy;
    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    const double permanente = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift + (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                              (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    constexpr double eps = 1.1102230246251565e-16; // 2^-53
    constexpr double cota = (10.0 + 96.0 * eps) * eps;
    if (det > cota * permanente) return 1;
    if (-det > cota * permanente) return -1;
    return en_circulo_exacto(adx, ady, bdx, bdy, cdx, cdy);
}

int En_Circulo_Perturbado(const Punto_Rango& a, const Punto_Rango& b, const Punto_Rango& c, const Punto_Rango& d) {
    const int s = En_Circulo_Signo(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
    if (s != 0) return s;
    // Lowering a point's lift by a tiny amount that grows with its rank: the latest point whose
    // term does not vanish decides. Its term is the turn of the other three, signed by its place.
    const Punto_Rango* p[4] = {&a, &b, &c, &d};
    int orden[4] = {0, 1, 2, 3};
    std::sort(orden, orden + 4, [&](int i, int j) { return p[i]->rango > p[j]->rango; });
    for (int k : orden) {
        const Punto_Rango* o[3];
        int m = 0;
        for (int j = 0; j < 4; ++j)
            if (j != k) o[m++] = p[j];
        const int g = Giro_Signo(o[0]->x, o[0]->y, o[1]->x, o[1]->y, o[2]->x, o[2]->y);
        if (g != 0) return (k % 2 == 0) ? -g : g; // a and c: minus; b and d: plus
    }
    return 0;
}

} // namespace qlm
