// Points filed in square cells, about two to a cell over their extent, to find the points near a
// segment: the cells along it, column by column, instead of every point in the strip of X it
// spans. A cell that the extent leaves crowded (a survey beside one point far away, two surveys
// far apart) files its points again in cells of their own extent, so that the cells stay near
// two points each however far apart the points lie.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace qlm {

class Puntos_Por_Celdas {
public:
    Puntos_Por_Celdas() = default;
    // The points `puntos` (positions in X and Y) with finite coordinates.
    Puntos_Por_Celdas(std::span<const double> X, std::span<const double> Y, std::span<const int32_t> puntos);

    // Calls f(p) for each point p within `margen` of the segment (x0, y0)-(x1, y1), and for some
    // others a little farther (the caller decides): each once.
    template <class F>
    void Junto_Al_Segmento(double x0, double y0, double x1, double y1, double margen, F f) const {
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
        busca(x0, y0, x1, y1, margen, f);
    }

private:
    struct Punto {
        double y;
        int32_t p;
    };
    // The points (finite, within X and Y) filed in cells over their extent; `nivel` counts the
    // fillings above this one.
    void llena(std::span<const double> X, std::span<const double> Y, const std::vector<int32_t>& puntos, int nivel);

    template <class F>
    void busca(double x0, double y0, double x1, double y1, double margen, F& f) const {
        if (puntos_.empty()) return;
        const double xa = std::min(x0, x1), xb = std::max(x0, x1);
        const size_t c0 = celda(xa - margen, x_, ancho_, columnas_), c1 = celda(xb + margen, x_, ancho_, columnas_);
        for (size_t c = c0; c <= c1; ++c) {
            // The part of the segment within the margin of the column in X: every point of the
            // column within the margin of the segment lies within the margin of that part. The
            // first and last columns hold what lies beyond them too.
            const double u0 = c == 0 ? xa : std::clamp(x_ + double(c) * ancho_ - margen, xa, xb);
            const double u1 = c + 1 == columnas_ ? xb : std::clamp(x_ + double(c + 1) * ancho_ + margen, xa, xb);
            double ya = std::min(y0, y1), yb = std::max(y0, y1);
            if (x1 != x0) {
                const double v0 = y0 + (y1 - y0) * ((u0 - x0) / (x1 - x0));
                const double v1 = y0 + (y1 - y0) * ((u1 - x0) / (x1 - x0));
                ya = std::max(ya, std::min(v0, v1)), yb = std::min(yb, std::max(v0, v1));
            }
            ya -= margen, yb += margen;
            const size_t f0 = celda(ya, y_, alto_, filas_), f1 = celda(yb, y_, alto_, filas_);
            const auto recorre = [&](size_t desde, size_t hasta) {
                for (size_t k = desde; k < hasta; ++k)
                    if (puntos_[k].y >= ya && puntos_[k].y <= yb) f(puntos_[k].p);
            };
            if (hijos_.empty() || !con_hijos_[c]) {
                recorre(inicio_[c * filas_ + f0], inicio_[c * filas_ + f1 + 1]);
                continue;
            }
            for (size_t fila = f0; fila <= f1; ++fila) {
                const size_t n = c * filas_ + fila;
                const auto h = std::lower_bound(hijos_.begin(), hijos_.end(), std::pair{n, size_t(0)});
                if (h != hijos_.end() && h->first == n) sub_[h->second].busca(x0, y0, x1, y1, margen, f);
                else recorre(inicio_[n], inicio_[n + 1]);
            }
        }
    }

    // The cell of coordinate v along an axis of n cells of side `lado` from v0 (the first or the
    // last beyond the ends). Met for every point filed: past the first cell the quotient's whole
    // part is its floor, and the conversions are the signed ones, an instruction each.
    static size_t celda(double v, double v0, double lado, size_t n) {
        const double c = (v - v0) / lado;
        if (!(c >= 1)) return 0;
        return c >= double(int64_t(n) - 1) ? n - 1 : size_t(int64_t(c));
    }
    double x_ = 0, y_ = 0, ancho_ = 1, alto_ = 1;
    size_t columnas_ = 1, filas_ = 1;
    std::vector<size_t> inicio_;  // where each cell starts in puntos_ (column by column), and the end
    std::vector<Punto> puntos_;
    // The crowded cells filed again: (cell, its filing in sub_), ascending; and for each column
    // whether it has one.
    std::vector<std::pair<size_t, size_t>> hijos_;
    std::vector<Puntos_Por_Celdas> sub_;
    std::vector<char> con_hijos_;
};

} // namespace qlm
