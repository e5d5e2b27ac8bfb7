#include "kernels/celdas_adaptadas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// The mean count of the other sampled items in a sampled item's cell, at side s, scaled to all
// the items (each sample stands for `peso`).
double otros_en_celda(std::span<const double> sx, std::span<const double> sy, double peso, double ox, double oy,
                      double s, std::vector<uint64_t>& claves) {
    claves.clear();
    for (size_t i = 0; i < sx.size(); ++i) {
        const double c = std::clamp(std::floor((sx[i] - ox) / s), 0.0, Celdas_Eje_Max);
        const double f = std::clamp(std::floor((sy[i] - oy) / s), 0.0, Celdas_Eje_Max);
        claves.push_back(uint64_t(f) << 32 | uint64_t(c));
    }
    std::sort(claves.begin(), claves.end());
    double pares = 0;
    for (size_t i = 0; i < claves.size();) {
        size_t j = i + 1;
        while (j < claves.size() && claves[j] == claves[i]) ++j;
        const double c = double(j - i);
        pares += c * (c - 1);
        i = j;
    }
    // A sample of one in `peso` meets each pair of items in a cell with odds 1 / peso^2.
    return claves.empty() ? 0 : peso * pares / double(claves.size());
}

} // namespace

double Lado_Adaptado(std::span<const double> sx, std::span<const double> sy, double peso, double ox, double oy,
                     double lado, double minimo, double por_celda) {
    if (!(lado > 0) || !std::isfinite(lado) || sx.empty() || !(por_celda > 0) || !(lado > minimo)) return lado;
    std::vector<uint64_t> claves;
    claves.reserve(sx.size());
    // An even spread keeps its side at the cost of one count.
    if (otros_en_celda(sx, sy, peso, ox, oy, lado, claves) <= 2 * por_celda) return lado;
    // Points that coincide never part, whatever the side: each place counts once.
    std::vector<std::pair<double, double>> sitios;
    sitios.reserve(sx.size());
    for (size_t i = 0; i < sx.size() && i < sy.size(); ++i) sitios.emplace_back(sx[i], sy[i]);
    std::sort(sitios.begin(), sitios.end());
    sitios.erase(std::unique(sitios.begin(), sitios.end()), sitios.end());
    std::vector<double> x, y;
    x.reserve(sitios.size()), y.reserve(sitios.size());
    for (const auto& [a, b] : sitios) x.push_back(a), y.push_back(b);
    const auto otros = [&](double l) { return otros_en_celda(x, y, peso, ox, oy, l, claves); };
    double s = lado, en_s = otros(s);
    for (int vez = 0; vez < 16 && en_s > 2 * por_celda && s > minimo; ++vez) {
        // A side that lowers the count by a third at least: the one the count asks for, or, where
        // that parts nothing (a small site in a wide extent), one far smaller.
        bool menor = false;
        for (double l = std::max(minimo, s * std::sqrt(por_celda / en_s));; l = std::max(minimo, l / 16)) {
            if (const double c = otros(l); c < en_s * 0.7) {
                s = l, en_s = c, menor = true;
                break;
            }
            if (l <= minimo) break;
        }
        if (!menor) break;
    }
    return s;
}

} // namespace qlm
