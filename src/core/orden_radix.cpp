#include "core/orden_radix.h"

#include "core/en_paralelo.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

namespace qlm {

namespace {

uint64_t clave_entera(double d) { return Orden_Clave(d); }

using Elemento = Orden_Elemento;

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

namespace {

inline bool menor(const Elemento& x, const Elemento& y) {
    return x.clave != y.clave ? x.clave < y.clave : x.posicion < y.posicion;
}

// Part k of n parts of [0, total).
inline size_t parte_desde(size_t k, size_t partes, size_t total) { return total * k / partes; }

} // namespace

std::vector<int32_t> Orden_Estable_Hilos(std::span<const double> claves, size_t hilos, Orden_Memoria& m) {
    const size_t n = claves.size();
    hilos = std::clamp<size_t>(hilos, 1, 64);
    if (hilos < 2 || n < 2) return Orden_Estable(claves);
    m.a.resize(n);
    m.b.resize(n);
    Elemento* e = m.a.data();
    Elemento* t = m.b.data();
    // The keys as integers, and their spread, a part a thread.
    std::vector<uint64_t> menores(hilos, ~uint64_t(0)), mayores(hilos, 0);
    En_Paralelo(hilos, [&](size_t h) {
        uint64_t lo = ~uint64_t(0), hi = 0;
        for (size_t i = parte_desde(h, hilos, n); i < parte_desde(h + 1, hilos, n); ++i) {
            const uint64_t c = clave_entera(claves[i]);
            e[i] = {c, int32_t(i)};
            lo = std::min(lo, c), hi = std::max(hi, c);
        }
        menores[h] = lo, mayores[h] = hi;
    });
    const uint64_t menor_clave = *std::min_element(menores.begin(), menores.end());
    const uint64_t mayor_clave = *std::max_element(mayores.begin(), mayores.end());
    std::vector<int32_t> orden(n);
    if (menor_clave != mayor_clave) {
        // Buckets by the leading bits of the spread: each part counts its own, and writes its keys
        // after those of the parts before it in every bucket.
        const int bits = std::clamp(int(std::bit_width(n)) - 4, 1, 16);
        const int desplaza = std::max(0, int(std::bit_width(mayor_clave - menor_clave)) - bits);
        const size_t cubos = (size_t(1) << bits) + 1;
        std::vector<std::vector<uint32_t>> cuenta(hilos, std::vector<uint32_t>(cubos, 0));
        auto cubo = [&](const Elemento& x) { return size_t((x.clave - menor_clave) >> desplaza); };
        En_Paralelo(hilos, [&](size_t h) {
            std::vector<uint32_t>& c = cuenta[h];
            for (size_t i = parte_desde(h, hilos, n); i < parte_desde(h + 1, hilos, n); ++i) ++c[cubo(e[i])];
        });
        std::vector<uint32_t> inicio(cubos + 1, 0);
        uint32_t suma = 0;
        for (size_t c = 0; c < cubos; ++c) {
            inicio[c] = suma;
            for (size_t h = 0; h < hilos; ++h) {
                const uint32_t k = cuenta[h][c];
                cuenta[h][c] = suma;
                suma += k;
            }
        }
        inicio[cubos] = suma;
        En_Paralelo(hilos, [&](size_t h) {
            std::vector<uint32_t>& c = cuenta[h];
            for (size_t i = parte_desde(h, hilos, n); i < parte_desde(h + 1, hilos, n); ++i) t[c[cubo(e[i])]++] = e[i];
        });
        // Each bucket in order on its own, a thread taking buckets that hold about as many keys.
        En_Paralelo(hilos, [&](size_t h) {
            const size_t desde = parte_desde(h, hilos, n), hasta = parte_desde(h + 1, hilos, n);
            // The buckets whose first key falls in this thread's share.
            const size_t c0 = size_t(std::lower_bound(inicio.begin(), inicio.end() - 1, uint32_t(desde)) - inicio.begin());
            const size_t c1 = size_t(std::lower_bound(inicio.begin(), inicio.end() - 1, uint32_t(hasta)) - inicio.begin());
            for (size_t c = c0; c < c1 && c < cubos; ++c)
                if (inicio[c + 1] - inicio[c] > 1) ordena(t + inicio[c], t + inicio[c + 1], e + inicio[c]);
            for (size_t i = inicio[std::min(c0, cubos)]; i < inicio[std::min(c1, cubos)]; ++i) orden[i] = t[i].posicion;
        });
    } else {
        for (size_t i = 0; i < n; ++i) orden[i] = int32_t(i);
    }
    return orden;
}

bool Orden_Estable_Retoca(std::span<const double> claves, std::vector<int32_t>& orden, size_t movimientos,
                          size_t hilos, Orden_Memoria& m) {
    const size_t n = claves.size();
    if (orden.size() != n) return false;
    hilos = std::clamp<size_t>(hilos, 1, 64);
    m.a.resize(n);
    Elemento* e = m.a.data();
    // Each part of the old order with its keys, put right on its own (insertion: every key moved
    // back past the greater ones before it), then the whole once more across the parts' seams.
    std::vector<size_t> usados(hilos, 0);
    std::atomic<bool> bien{true};
    auto inserta = [&](size_t desde, size_t hasta, size_t tope, size_t& hechos) {
        for (size_t j = desde + 1; j < hasta; ++j) {
            if (!menor(e[j], e[j - 1])) continue;
            const Elemento x = e[j];
            size_t i = j;
            do {
                e[i] = e[i - 1];
                --i;
            } while (i > desde && menor(x, e[i - 1]));
            e[i] = x;
            hechos += j - i;
            if (hechos > tope) return false;
        }
        return true;
    };
    En_Paralelo(hilos, [&](size_t h) {
        const size_t desde = parte_desde(h, hilos, n), hasta = parte_desde(h + 1, hilos, n);
        for (size_t j = desde; j < hasta; ++j) {
            const int32_t p = orden[j];
            e[j] = {p >= 0 && size_t(p) < n ? clave_entera(claves[size_t(p)]) : 0, p};
        }
        if (!inserta(desde, hasta, movimientos / hilos, usados[h])) bien = false;
    });
    if (!bien) return false;
    size_t hechos = 0;
    for (size_t h = 0; h < hilos; ++h) hechos += usados[h];
    if (hechos > movimientos || !inserta(0, n, movimientos, hechos)) return false;
    // A position out of range or twice is no order to start from.
    std::vector<uint8_t> visto(n, 0);
    for (size_t j = 0; j < n; ++j) {
        const int32_t p = e[j].posicion;
        if (p < 0 || size_t(p) >= n || visto[size_t(p)]) return false;
        visto[size_t(p)] = 1;
    }
    for (size_t j = 0; j < n; ++j) orden[j] = e[j].posicion;
    return true;
}

} // namespace qlm
