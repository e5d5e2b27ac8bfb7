#include "core/celdas_barrido.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qlm {

namespace {

inline size_t mezcla(int64_t v) {
    uint64_t h = uint64_t(v) * 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 29));
}

} // namespace

Celdas_Barrido::Celdas_Barrido(const double* X, const double* Y, size_t primero, size_t n, double d)
    : X_(X), Y_(Y), d_(d), siguiente_(n, -1) {
    double x1 = -INFINITY, y1 = -INFINITY;
    x0_ = y0_ = INFINITY;
    for (size_t k = primero; k < n; ++k) {
        if (!std::isfinite(X[k]) || !std::isfinite(Y[k])) continue;
        x0_ = std::min(x0_, X[k]), x1 = std::max(x1, X[k]);
        y0_ = std::min(y0_, Y[k]), y1 = std::max(y1, Y[k]);
    }
    // Cells a little wider than d, numbered from the least corner: two points within d are never
    // two cells apart, the rounding of the cell arithmetic (a few units in the 53rd bit of the
    // cell number) kept within the millionth over d while the extent spans up to 2e9 cells.
    // Past that (a point far from the rest), cells of a power of two not below d numbered from
    // the origin, which the arithmetic gives exactly, whatever the spread.
    const double extension = std::max({x1 - x0_, y1 - y0_, 0.0});
    lado_ = d > 0 ? d * (1 + 1e-6) : 1.0;
    if (std::isinf(lado_)) {
        x0_ = y0_ = 0;                   // every point within d: one cell
    } else if (!(extension / lado_ <= 2e9)) {
        int k = 0;
        if (d > 0) std::frexp(d, &k);    // 2^k > d
        exponente_ = std::max(k, -60);
        lado_ = std::ldexp(1.0, exponente_);
        lejos_ = std::ldexp(1.0, 62 + exponente_);
        x0_ = y0_ = 0;
    }
    for (Columna& c : columnas_) {
        c.filas.assign(64, 0);
        c.cabezas.assign(64, -1);
    }
}

bool Celdas_Barrido::celda(size_t j, int64_t& cx, int64_t& cy) const {
    const double x = X_[j], y = Y_[j];
    if (!std::isfinite(x) || !std::isfinite(y)) return false; // such a point drops nothing and is never dropped
    if (lejos_ == 0) {
        cx = int64_t(std::floor((x - x0_) / lado_));
        cy = int64_t(std::floor((y - y0_) / lado_));
    } else {
        cx = numero_exacto(x), cy = numero_exacto(y);
    }
    return true;
}

// Up to 2^62 cells from the origin, floor(v / 2^k) exactly. Beyond, where consecutive numbers are
// 1024 cells or more apart (two points within d there have one coordinate), each number its own
// cell, in their order: 2^62 and how many numbers lie between 2^62 cells and v.
int64_t Celdas_Barrido::numero_exacto(double v) const {
    const double a = std::fabs(v);
    if (a < lejos_) return int64_t(std::floor(std::ldexp(v, -exponente_)));
    uint64_t b, l;
    std::memcpy(&b, &a, sizeof b);
    std::memcpy(&l, &lejos_, sizeof l);
    const int64_t n = (int64_t(1) << 62) + int64_t(b - l);
    return v < 0 ? -n : n;
}

size_t Celdas_Barrido::Columna::ranura(int64_t fila) const {
    const size_t m = filas.size() - 1;
    size_t s = mezcla(fila) & m;
    while (cabezas[s] >= 0 && filas[s] != fila) s = (s + 1) & m;
    return s;
}

void Celdas_Barrido::Columna::vacia() {
    for (uint32_t s : usadas) cabezas[s] = -1;
    usadas.clear();
}

int64_t Celdas_Barrido::Cercano(size_t j) const {
    int64_t cerca = -1;
    Alguno(j, [&](size_t h) {
        if (X_[h] + d_ < X_[j] || (cerca >= 0 && int64_t(h) > cerca)) return false;
        const double dy = Y_[h] - Y_[j], dx = X_[h] - X_[j];
        if (std::sqrt(dy * dy + dx * dx) <= d_) cerca = int64_t(h);
        return false;
    });
    return cerca;
}

void Celdas_Barrido::Guarda(size_t j) {
    int64_t cx, cy;
    if (!celda(j, cx, cy)) return;
    Columna* c = nullptr;
    for (Columna& k : columnas_)
        if (k.x == cx) c = &k;
    if (!c) { // a new column takes the place of the oldest
        c = &columnas_[0];
        for (Columna& k : columnas_)
            if (k.x < c->x) c = &k;
        c->vacia();
        c->x = cx;
    }
    if (2 * (c->usadas.size() + 1) > c->filas.size()) { // grow, keeping the rows
        Columna n;
        n.x = c->x;
        n.filas.assign(c->filas.size() * 2, 0);
        n.cabezas.assign(c->filas.size() * 2, -1);
        for (uint32_t s : c->usadas) {
            const size_t t = n.ranura(c->filas[s]);
            n.filas[t] = c->filas[s];
            n.cabezas[t] = c->cabezas[s];
            n.usadas.push_back(uint32_t(t));
        }
        *c = std::move(n);
    }
    const size_t s = c->ranura(cy);
    if (c->cabezas[s] < 0) {
        c->filas[s] = cy;
        c->usadas.push_back(uint32_t(s));
    }
    siguiente_[j] = c->cabezas[s];
    c->cabezas[s] = int32_t(j);
}

} // namespace qlm
