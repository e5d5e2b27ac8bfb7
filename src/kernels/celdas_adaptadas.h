// Grids whose cells fit where the data lie. A grid sized from its count over its whole extent
// suits one compact cloud; a second site far off, two sites apart or a long corridor across the
// axes leave most of that extent empty, and the few cells where the data lie fill up. Here the
// side shrinks until the cells that hold the data hold about what they would in a compact cloud;
// and where the cells then outnumber the data by far, only the cells that hold something are
// numbered, so the grid costs what its data cost whatever the layout.
#pragma once

#include "kernels/mezcla_bits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace qlm {

// Cells along an axis, at most: a cell's column or row fits in 30 bits.
constexpr double Celdas_Eje_Max = double(1 << 30) - 2;

// The side for cells that hold about `por_celda` items each where the items lie, from `lado` (the
// side sized from the count over the whole extent) down to no less than `minimo`. The centres
// (sx, sy) are a sample of the items, each standing for `peso` of them, and (ox, oy) the grid's
// origin. The measure is the mean count of the other items in an item's cell: in an even spread
// it is the count a cell holds; where the data take a small part of the extent it is what a query
// among them meets. The side shrinks while that count passes twice `por_celda` and a smaller side
// lowers it; items at one place count once, as no side parts them.
double Lado_Adaptado(std::span<const double> sx, std::span<const double> sy, double peso, double ox, double oy,
                     double lado, double minimo, double por_celda);
// The same for n items given by centro(i) -> {x, y}, of which at most 8,192 are looked at,
// evenly spaced in their order.
template <class Centro>
double Lado_Adaptado(size_t n, Centro centro, double ox, double oy, double lado, double minimo, double por_celda) {
    if (n == 0 || !(lado > minimo)) return lado;
    const size_t paso = std::max<size_t>(1, n / 8192);
    std::vector<double> x, y;
    x.reserve(n / paso + 1), y.reserve(n / paso + 1);
    for (size_t i = 0; i < n; i += paso) {
        const auto [cx, cy] = centro(i);
        if (std::isfinite(cx) && std::isfinite(cy)) x.push_back(cx), y.push_back(cy);
    }
    if (x.empty()) return lado;
    return Lado_Adaptado(x, y, double(n) / double(x.size()), ox, oy, lado, minimo, por_celda);
}

// Whether a grid of nx by ny cells over `items` items numbers only the cells that hold some: when
// numbering them all would take far more room than the items.
inline bool Numeracion_Dispersa(double nx, double ny, size_t items) { return nx * ny > 4.0 * double(items) + 65536.0; }

// The numbering of a grid's cells, line by line along a major axis (rows, or columns), each line
// along the minor. Dense: every cell, line m's cell k numbered m * nmenor + k. Sparse: only the
// cells listed, in that same order, so the cells of a line from one place to another still have
// consecutive numbers.
class Numeracion_Celdas {
public:
    static constexpr size_t Ninguna = SIZE_MAX;
    static uint64_t Clave(uint32_t mayor, uint32_t menor) { return uint64_t(mayor) << 32 | menor; }

    void Densa(size_t nmayor, size_t nmenor) {
        claves_.clear(), tabla_.clear(), dispersa_ = false, nmenor_ = nmenor, cuantas_ = nmayor * nmenor;
    }
    // The keys (Clave) of the cells numbered, ascending and each once.
    void Dispersa(std::vector<uint64_t> claves);
    bool Es_Dispersa() const { return dispersa_; }
    size_t Cuantas() const { return cuantas_; }
    // The number of a cell, Ninguna for one that holds nothing.
    size_t Numero(uint32_t mayor, uint32_t menor) const {
        if (!dispersa_) return size_t(mayor) * nmenor_ + menor;
        const uint64_t c = Clave(mayor, menor);
        for (size_t h = Mezcla_Bits(c) & mascara_;; h = (h + 1) & mascara_) {
            if (tabla_[h].clave == c) return tabla_[h].numero;
            if (tabla_[h].clave == Vacia) return Ninguna;
        }
    }
    // The numbers of line `mayor`'s cells m0..m1 (those numbered): [first, second).
    std::pair<size_t, size_t> Tramo(uint32_t mayor, uint32_t m0, uint32_t m1) const {
        if (!dispersa_) return {size_t(mayor) * nmenor_ + m0, size_t(mayor) * nmenor_ + m1 + 1};
        const auto a = std::lower_bound(claves_.begin(), claves_.end(), Clave(mayor, m0));
        const auto b = std::upper_bound(a, claves_.end(), Clave(mayor, m1));
        return {size_t(a - claves_.begin()), size_t(b - claves_.begin())};
    }
    // The number of the first cell of line `mayor` or of a line after it.
    size_t Inicio_Linea(uint32_t mayor) const {
        if (!dispersa_) return std::min(cuantas_, size_t(mayor) * nmenor_);
        return size_t(std::lower_bound(claves_.begin(), claves_.end(), Clave(mayor, 0)) - claves_.begin());
    }
    // The numbered cells of lines m0..m1, cells k0..k1 of each, as runs of consecutive numbers:
    // f(first, one past the last). A sparse numbering over more lines than it has cells walks its
    // cells instead of the lines.
    template <class F>
    void Tramos(uint32_t m0, uint32_t m1, uint32_t k0, uint32_t k1, F&& f) const {
        if (m0 > m1 || k0 > k1) return;
        if (!dispersa_) {
            for (uint32_t m = m0; m <= m1; ++m) f(size_t(m) * nmenor_ + k0, size_t(m) * nmenor_ + k1 + 1);
            return;
        }
        // Of a few cells, the first numbered one of each line is looked up cell by cell, and those
        // after it follow in the keys (a line's numbered cells have consecutive numbers).
        if (uint64_t(m1 - m0 + 1) * uint64_t(k1 - k0 + 1) <= 16) {
            for (uint32_t m = m0; m <= m1; ++m) {
                size_t a = Ninguna;
                for (uint32_t k = k0; k <= k1 && a == Ninguna; ++k) a = Numero(m, k);
                if (a == Ninguna) continue;
                size_t b = a + 1;
                const uint64_t fin = Clave(m, k1);
                while (b < claves_.size() && claves_[b] <= fin) ++b;
                f(a, b);
            }
            return;
        }
        if (size_t(m1 - m0) < claves_.size()) {
            for (uint32_t m = m0; m <= m1; ++m)
                if (const auto [a, b] = Tramo(m, k0, k1); a < b) f(a, b);
            return;
        }
        auto i = std::lower_bound(claves_.begin(), claves_.end(), Clave(m0, k0));
        const auto fin = std::upper_bound(i, claves_.end(), Clave(m1, k1));
        while (i != fin) {
            const uint32_t m = uint32_t(*i >> 32), k = uint32_t(*i);
            if (k < k0) {
                i = std::lower_bound(i, fin, Clave(m, k0));
                continue;
            }
            if (k > k1) {
                i = std::lower_bound(i, fin, Clave(m + 1, k0));
                continue;
            }
            const auto j = std::upper_bound(i, fin, Clave(m, k1));
            f(size_t(i - claves_.begin()), size_t(j - claves_.begin()));
            i = j;
        }
    }
    // The line of numbered cell k of a sparse numbering.
    uint32_t Linea(size_t k) const { return dispersa_ ? uint32_t(claves_[k] >> 32) : uint32_t(k / nmenor_); }
    size_t Memoria() const { return claves_.size() * sizeof(uint64_t) + tabla_.size() * sizeof(Hueco); }
    bool operator==(const Numeracion_Celdas& o) const {
        return dispersa_ == o.dispersa_ && nmenor_ == o.nmenor_ && cuantas_ == o.cuantas_ && claves_ == o.claves_;
    }

private:
    static constexpr uint64_t Vacia = UINT64_MAX;
    struct Hueco {
        uint64_t clave = Vacia;
        size_t numero = 0;
    };
    std::vector<uint64_t> claves_;
    std::vector<Hueco> tabla_;             // the numbers by key, open addressing
    size_t mascara_ = 0;
    bool dispersa_ = false;
    size_t nmenor_ = 0, cuantas_ = 0;
};

// The keys of several lists (each in any order, with repeats) ascending and each once; the lists
// are left sorted.
std::vector<uint64_t> Claves_Unicas(std::vector<std::vector<uint64_t>>& listas);

} // namespace qlm
