#include "kernels/orden_hilbert.h"

#include <algorithm>
#include <array>
#include <bit>

namespace qlm {

namespace {

// Hilbert curve over a 4096 x 4096 grid, as a four-state machine: each step takes one bit of x
// and one of y (the quadrant) and gives two digits of the curve position and the next state.
struct Paso {
    uint8_t digitos, estado;
};
constexpr std::array<std::array<Paso, 4>, 4> Paso_Bit = {{
    {{{0, 1}, {1, 0}, {3, 3}, {2, 0}}}, // quadrants (x bit, y bit) = 00, 01, 10, 11
    {{{0, 0}, {3, 2}, {1, 1}, {2, 1}}},
    {{{2, 2}, {3, 1}, {1, 2}, {0, 3}}},
    {{{2, 3}, {1, 3}, {3, 0}, {0, 2}}},
}};

// The same machine four bits at a time: index (4 bits of x, 4 bits of y).
constexpr std::array<std::array<Paso, 256>, 4> tabla_de_cuatro() {
    std::array<std::array<Paso, 256>, 4> t{};
    for (int e = 0; e < 4; ++e)
        for (int i = 0; i < 256; ++i) {
            int estado = e, d = 0;
            for (int b = 3; b >= 0; --b) {
                const int q = (((i >> 4) >> b) & 1) << 1 | ((i >> b) & 1);
                d = (d << 2) | Paso_Bit[size_t(estado)][size_t(q)].digitos;
                estado = Paso_Bit[size_t(estado)][size_t(q)].estado;
            }
            t[size_t(e)][size_t(i)] = {uint8_t(d), uint8_t(estado)};
        }
    return t;
}
constexpr auto Paso_Cuatro = tabla_de_cuatro();

constexpr int Bits = 12;

uint32_t hilbert(uint32_t x, uint32_t y) {
    uint32_t d = 0, estado = 0;
    for (int b = Bits - 4; b >= 0; b -= 4) {
        const Paso p = Paso_Cuatro[estado][((x >> b) & 15) << 4 | ((y >> b) & 15)];
        d = (d << 8) | p.digitos;
        estado = p.estado;
    }
    return d;
}

} // namespace

std::vector<int32_t> Orden_Insercion(const int32_t* x, const int32_t* y, int32_t n, size_t paso) {
    std::vector<int32_t> orden;
    if (n <= 0) return orden;
    int64_t x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0];
    for (size_t k = 1; k < size_t(n); ++k) {
        x0 = std::min<int64_t>(x0, x[k * paso]), x1 = std::max<int64_t>(x1, x[k * paso]);
        y0 = std::min<int64_t>(y0, y[k * paso]), y1 = std::max<int64_t>(y1, y[k * paso]);
    }
    const double escala = double((1 << Bits) - 1) / double(std::max<int64_t>({x1 - x0, y1 - y0, 1}));

    // Each point draws its round from a hash of its position: level j or above with chance 4^-j,
    // the highest level going in first. Points of one round follow the curve; points in one cell
    // keep their given order.
    int niveles = 0;
    for (int32_t m = n / 4; m > 0 && niveles < 15; m /= 4) ++niveles;
    std::vector<uint64_t> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        uint32_t h = uint32_t(k) * 0x9E3779B1u;
        h ^= h >> 15;
        h *= 0x85EBCA77u;
        h ^= h >> 13;
        const int nivel = std::min(niveles, std::countl_zero(h | 1u) / 2);
        const size_t i = size_t(k) * paso;
        const uint32_t cx = uint32_t(double(x[i] - x0) * escala), cy = uint32_t(double(y[i] - y0) * escala);
        const uint64_t clave = (uint64_t(niveles - nivel) << (2 * Bits)) | hilbert(cx, cy);
        a[size_t(k)] = (clave << 32) | uint32_t(k);
    }
    // The key holds 28 bits above the position: three stable passes of 10 bits.
    constexpr int Digito = 10;
    constexpr uint64_t Mascara = (uint64_t(1) << Digito) - 1;
    std::array<uint32_t, (1 << Digito) + 1> cuenta;
    for (int desplaza = 32; desplaza < 32 + 2 * Bits + 4; desplaza += Digito) {
        cuenta.fill(0);
        for (uint64_t e : a) ++cuenta[((e >> desplaza) & Mascara) + 1];
        for (size_t c = 1; c < cuenta.size(); ++c) cuenta[c] += cuenta[c - 1];
        for (uint64_t e : a) b[cuenta[(e >> desplaza) & Mascara]++] = e;
        a.swap(b);
    }
    orden.resize(size_t(n));
    for (int32_t k = 0; k < n; ++k) orden[size_t(k)] = int32_t(uint32_t(a[size_t(k)]));
    return orden;
}

} // namespace qlm
