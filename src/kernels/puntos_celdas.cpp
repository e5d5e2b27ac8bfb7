#include "kernels/puntos_celdas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

namespace {

// A cell holding more points than this (two is the mean) files them again, down to this many
// fillings below the first.
constexpr size_t Celda_Llena = 32;
constexpr int Niveles = 4;

} // namespace

Puntos_Por_Celdas::Puntos_Por_Celdas(std::span<const double> X, std::span<const double> Y, std::span<const int32_t> puntos) {
    std::vector<int32_t> validos;
    validos.reserve(puntos.size());
    const size_t nx = std::min(X.size(), Y.size());
    for (const int32_t p : puntos)
        if (size_t(uint32_t(p)) < nx && std::isfinite(X[size_t(p)]) && std::isfinite(Y[size_t(p)])) validos.push_back(p);
    llena(X, Y, validos, 0);
}

void Puntos_Por_Celdas::llena(std::span<const double> X, std::span<const double> Y, const std::vector<int32_t>& validos, int nivel) {
    if (validos.empty()) return;
    double xmin = X[size_t(validos[0])], xmax = xmin, ymin = Y[size_t(validos[0])], ymax = ymin;
    for (const int32_t p : validos) {
        const double x = X[size_t(p)], y = Y[size_t(p)];
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    // About two points to a cell; a side of no extent takes one row or column. An extent past the
    // largest double counts as the largest: the points beyond its cells fall in the last ones.
    const double celdas = std::max(1.0, double(validos.size()) / 2);
    const double w = std::min(xmax - xmin, DBL_MAX), h = std::min(ymax - ymin, DBL_MAX);
    const auto cuantas = [&](double largo, double otro) {
        if (!(largo > 0)) return 1.0;
        const double n = otro > 0 ? std::sqrt(largo / otro) * std::sqrt(celdas) : celdas;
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
    if (nivel >= Niveles || columnas_ * filas_ == 1) return;
    // A crowded cell: its points in cells of their own extent, unless they all lie at one place.
    std::vector<int32_t> suyos;
    for (size_t n = 0; n + 1 < inicio_.size(); ++n) {
        if (inicio_[n + 1] - inicio_[n] <= Celda_Llena) continue;
        suyos.clear();
        for (size_t k = inicio_[n]; k < inicio_[n + 1]; ++k) suyos.push_back(puntos_[k].p);
        Puntos_Por_Celdas sub;
        sub.llena(X, Y, suyos, nivel + 1);
        if (sub.columnas_ * sub.filas_ == 1) continue;
        if (con_hijos_.empty()) con_hijos_.assign(columnas_, 0);
        con_hijos_[n / filas_] = 1;
        hijos_.push_back({n, sub_.size()});
        sub_.push_back(std::move(sub));
    }
}

} // namespace qlm
