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
        claves_.clear(), lineas_.clear(), tabla_.clear(), dispersa_ = false, nmenor_ = nmenor, cuantas_ = nmayor * nmenor;
    }
    // The keys (Clave) of the cells numbered, ascending and each once.
    void Dispersa(std::vector<uint64_t> claves);
    bool Es_Dispersa() const { return dispersa_; }
    size_t Cuantas() const { return cuantas_; }
    // The number of a cell, Ninguna for one that holds nothing.
    size_t Numero(uint32_t mayor, uint32_t menor) const {
        if (!dispersa_) return size_t(mayor) * nmenor_ + menor;
        const auto [a, b] = Linea_Tramo(mayor);
        const auto i = std::lower_bound(claves_.begin() + std::ptrdiff_t(a), claves_.begin() + std::ptrdiff_t(b), Clave(mayor, menor));
        return i != claves_.begin() + std::ptrdiff_t(b) && *i == Clave(mayor, menor) ? size_t(i - claves_.begin()) : Ninguna;
    }
    // The numbers of line `mayor`'s cells m0..m1 (those numbered): [first, second).
    std::pair<size_t, size_t> Tramo(uint32_t mayor, uint32_t m0, uint32_t m1) const {
        if (!dispersa_) return {size_t(mayor) * nmenor_ + m0, size_t(mayor) * nmenor_ + m1 + 1};
        const auto [a, b] = Linea_Tramo(mayor);
        const auto i = std::lower_bound(claves_.begin() + std::ptrdiff_t(a), claves_.begin() + std::ptrdiff_t(b), Clave(mayor, m0));
        const auto j = std::upper_bound(i, claves_.begin() + std::ptrdiff_t(b), Clave(mayor, m1));
        return {size_t(i - claves_.begin()), size_t(j - claves_.begin())};
    }
    // The number of the first cell of line `mayor` or of a line after it.
    size_t Inicio_Linea(uint32_t mayor) const {
        if (!dispersa_) return std::min(cuantas_, size_t(mayor) * nmenor_);
        return size_t(std::lower_bound(claves_.begin(), claves_.end(), Clave(mayor, 0)) - claves_.begin());
    }
    // The numbered cells of lines m0..m1, cells k0..k1 of each, as runs of consecutive numbers:
    // f(first, one past the last), one a line at most. A sparse numbering over more lines than
    // hold cells walks those lines instead.
    template <class F>
    void Tramos(uint32_t m0, uint32_t m1, uint32_t k0, uint32_t k1, F&& f) const {
        if (m0 > m1 || k0 > k1) return;
        if (!dispersa_) {
            for (uint32_t m = m0; m <= m1; ++m) f(size_t(m) * nmenor_ + k0, size_t(m) * nmenor_ + k1 + 1);
            return;
        }
        if (size_t(m1 - m0) < lineas_.size()) {
            for (uint32_t m = m0; m <= m1; ++m)
                if (const auto [a, b] = Tramo(m, k0, k1); a < b) f(a, b);
            return;
        }
        const size_t nl = lineas_.size() - 1;
        size_t l = size_t(std::lower_bound(lineas_.begin(), lineas_.begin() + std::ptrdiff_t(nl), m0,
                                           [](const Linea_Celdas& x, uint32_t m) { return x.mayor < m; }) - lineas_.begin());
        for (; l < nl && lineas_[l].mayor <= m1; ++l)
            if (const auto [a, b] = Tramo(lineas_[l].mayor, k0, k1); a < b) f(a, b);
    }
    // The line of numbered cell k of a sparse numbering.
    uint32_t Linea(size_t k) const { return dispersa_ ? uint32_t(claves_[k] >> 32) : uint32_t(k / nmenor_); }
    size_t Memoria() const {
        return claves_.size() * sizeof(uint64_t) + lineas_.size() * sizeof(Linea_Celdas) + tabla_.size() * sizeof(uint32_t);
    }
    bool operator==(const Numeracion_Celdas& o) const {
        return dispersa_ == o.dispersa_ && nmenor_ == o.nmenor_ && cuantas_ == o.cuantas_ && claves_ == o.claves_;
    }

private:
    static constexpr uint32_t Vacia = UINT32_MAX;
    // The numbers of line `mayor`'s cells: [first, second), empty for a line with none.
    std::pair<size_t, size_t> Linea_Tramo(uint32_t mayor) const {
        for (size_t h = Mezcla_Bits(mayor) & mascara_;; h = (h + 1) & mascara_) {
            const uint32_t l = tabla_[h];
            if (l == Vacia) return {0, 0};
            if (lineas_[l].mayor == mayor) return {lineas_[l].desde, lineas_[l + 1].desde};
        }
    }
    struct Linea_Celdas {
        uint32_t mayor;
        size_t desde;                      // its first cell's number (one past the last cell, last)
        bool operator==(const Linea_Celdas&) const = default;
    };
    std::vector<uint64_t> claves_;
    std::vector<Linea_Celdas> lineas_;            // the lines that hold cells, in order, and an end
    std::vector<uint32_t> tabla_;          // the lines by their number, open addressing
    size_t mascara_ = 0;
    bool dispersa_ = false;
    size_t nmenor_ = 0, cuantas_ = 0;
};

// The keys of several lists (each in any order, with repeats) ascending and each once; the lists
// are left sorted.
std::vector<uint64_t> Claves_Unicas(std::vector<std::vector<uint64_t>>& listas);

} // namespace qlm
