#include "kernels/puntos_celdas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

Puntos_Por_Celdas::Puntos_Por_Celdas(std::span<const double> X, std::span<const double> Y, std::span<const int32_t> puntos) {
    std::vector<int32_t> validos(puntos.size());
    size_t m = 0;
    const size_t nx = std::min(X.size(), Y.size());
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (const int32_t p : puntos) {
        if (size_t(uint32_t(p)) >= nx) continue;
        const double x = X[size_t(p)], y = Y[size_t(p)];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        if (m == 0) xmin = xmax = x, ymin = ymax = y;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        validos[m++] = p;
    }
    validos.resize(m);
    if (validos.empty()) return;
    // About two points to a cell; a side of no extent takes one row or column.
    const double celdas = std::max(1.0, double(validos.size()) / 2);
    const double w = xmax - xmin, h = ymax - ymin;
    const auto cuantas = [&](double largo, double otro) {
        if (!(largo > 0)) return 1.0;
        const double n = otro > 0 ? largo / std::sqrt(largo * otro / celdas) : celdas;
        return std::clamp(std::ceil(n), 1.0, celdas);
    };
    columnas_ = size_t(cuantas(w, h)), filas_ = size_t(cuantas(h, w));
    x_ = xmin, y_ = ymin;
    ancho_ = w > 0 ? w / double(columnas_) : 1, alto_ = h > 0 ? h / double(filas_) : 1;
    inicio_.assign(columnas_ * filas_ + 1, 0);
    // The cell of each point, counted; then the points placed cell by cell.
    std::vector<uint32_t> de(validos.size());
    for (size_t i = 0; i < validos.size(); ++i) {
        const int32_t p = validos[i];
        de[i] = uint32_t(celda(X[size_t(p)], x_, ancho_, columnas_) * filas_ + celda(Y[size_t(p)], y_, alto_, filas_));
        ++inicio_[de[i] + 1];
    }
    for (size_t c = 1; c < inicio_.size(); ++c) inicio_[c] += inicio_[c - 1];
    puntos_.resize(validos.size());
    std::vector<size_t> pos(inicio_.begin(), inicio_.end() - 1);
    for (size_t i = 0; i < validos.size(); ++i) puntos_[pos[de[i]]++] = {Y[size_t(validos[i])], validos[i]};
}

} // namespace qlm
