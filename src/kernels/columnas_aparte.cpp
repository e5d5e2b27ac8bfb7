/*
 * Texts are kept apart by shifts alone: a row is sorted, pushed rightwards in one pass and its
 * shifts returned in the caller's order.
 */
#include "kernels/columnas_aparte.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace qlm {

std::vector<double> Columnas_Separadas(std::vector<double> sitios, double paso) {
    // Measured from the neighbour already moved, so shifts accumulate: 0, 1, 1 with paso 2 become
    // 0, 2, 4.
    for (size_t k = 1; k < sitios.size(); ++k) sitios[k] = std::max(sitios[k], sitios[k - 1] + paso);
    return sitios;
}

std::vector<double> Guitarra_Desplazamientos(const std::vector<double>& X, double H) {
    std::vector<size_t> orden(X.size());
    std::iota(orden.begin(), orden.end(), size_t(0));
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return X[a] < X[b]; });
    std::vector<double> sitios;
    for (size_t i : orden) sitios.push_back(X[i]);
    sitios = Columnas_Separadas(std::move(sitios), Guitarra_Separacion * H);
    std::vector<double> dx(X.size(), 0);
    for (size_t k = 0; k < orden.size(); ++k) dx[orden[k]] = sitios[k] - X[orden[k]];
    return dx;
}

Pareja_Movida Pareja_Aparte(double a, double ancho_a, double b, double eje, double hueco) {
    Pareja_Movida m;
    // A NaN here also means no move.
    if (!(a + ancho_a + hueco > b)) return m;
    // With a 0, ancho_a 5, b 4.5, eje 4, hueco 2: moves -2 and 0.5.
    m.a = std::min(0.0, eje - hueco / 2 - (a + ancho_a));
    m.b = std::max(0.0, eje + hueco / 2 - b);
    return m;
}

} // namespace qlm
