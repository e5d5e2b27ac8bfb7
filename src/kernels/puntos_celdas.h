// Points filed in square cells, about two to a cell over their extent, to find the points near a
// segment: the cells along it, column by column, instead of every point in the strip of X it
// spans.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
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
        if (puntos_.empty() || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
        const double xa = std::min(x0, x1), xb = std::max(x0, x1);
        const size_t c0 = celda(xa - margen, x_, ancho_, columnas_), c1 = celda(xb + margen, x_, ancho_, columnas_);
        for (size_t c = c0; c <= c1; ++c) {
            // The part of the segment within the margin of the column in X: every point of the
            // column within the margin of the segment lies within the margin of that part.
            const double u0 = std::clamp(x_ + double(c) * ancho_ - margen, xa, xb);
            const double u1 = std::clamp(x_ + double(c + 1) * ancho_ + margen, xa, xb);
            double ya = std::min(y0, y1), yb = std::max(y0, y1);
            if (x1 != x0) {
                const double v0 = y0 + (y1 - y0) * ((u0 - x0) / (x1 - x0));
                const double v1 = y0 + (y1 - y0) * ((u1 - x0) / (x1 - x0));
                ya = std::max(ya, std::min(v0, v1)), yb = std::min(yb, std::max(v0, v1));
            }
            ya -= margen, yb += margen;
            const size_t f0 = celda(ya, y_, alto_, filas_), f1 = celda(yb, y_, alto_, filas_);
            for (size_t k = inicio_[c * filas_ + f0]; k < inicio_[c * filas_ + f1 + 1]; ++k)
                if (puntos_[k].y >= ya && puntos_[k].y <= yb) f(puntos_[k].p);
        }
    }

private:
    struct Punto {
        double y;
        int32_t p;
    };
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
};

} // namespace qlm
