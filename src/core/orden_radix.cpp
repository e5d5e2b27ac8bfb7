#include "core/orden_radix.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace qlm {

namespace {

// An unsigned key that orders as the number does: -0 is taken as 0, and not-a-number above all.
uint64_t clave_entera(double d) {
    if (std::isnan(d)) return ~uint64_t(0);
    const uint64_t b = std::bit_cast<uint64_t>(d == 0 ? 0.0 : d);
    return (b >> 63) ? ~b : b | (uint64_t(1) << 63);
}

struct Elemento {
    uint64_t clave;
    int32_t posicion;
};

// Sorts [b, f) by key, keeping the order of equal keys: buckets by the leading bits of the keys'
// spread (stable), each bucket again the same way until it is small, then a plain sort by key and
// position. `t` is room for as many elements.
void ordena(Elemento* b, Elemento* f, Elemento* t) {
    const size_t n = size_t(f - b);
    if (n <= 48) {
        std::sort(b, f, [](const Elemento& x, const Elemento& y) {
            return x.clave != y.clave ? x.clave < y.clave : x.posicion < y.posicion;
        });
        return;
    }
    uint64_t menor = b->clave, mayor = b->clave;
    for (const Elemento* e = b; e != f; ++e) menor = std::min(menor, e->clave), mayor = std::max(mayor, e->clave);
    if (menor == mayor) return;
    const int bits = std::min(16, int(std::bit_width(n)));
    const int desplaza = std::max(0, int(std::bit_width(mayor - menor)) - bits);
    std::vector<uint32_t> cuenta((size_t(1) << bits) + 1, 0);
    for (const Elemento* e = b; e != f; ++e) ++cuenta[size_t((e->clave - menor) >> desplaza) + 1];
    for (size_t c = 1; c < cuenta.size(); ++c) cuenta[c] += cuenta[c - 1];
    {
        std::vector<uint32_t> lleno(cuenta.begin(), cuenta.end() - 1);
        for (const Elemento* e = b; e != f; ++e) t[lleno[size_t((e->clave - menor) >> desplaza)]++] = *e;
    }
    std::copy(t, t + n, b);
    for (size_t c = 0; c + 1 < cuenta.size(); ++c)
        if (cuenta[c + 1] - cuenta[c] > 1) ordena(b + cuenta[c], b + cuenta[c + 1], t);
}

} // namespace

std::vector<int32_t> Orden_Estable(std::span<const double> claves) {
    const size_t n = claves.size();
    std::vector<Elemento> e(n), t(n);
    for (size_t i = 0; i < n; ++i) e[i] = {clave_entera(claves[i]), int32_t(i)};
    ordena(e.data(), e.data() + n, t.data());
    std::vector<int32_t> orden(n);
    for (size_t i = 0; i < n; ++i) orden[i] = e[i].posicion;
    return orden;
}

} // namespace qlm
