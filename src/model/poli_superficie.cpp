/*
 * Measures polylines in plan: the signed area is the base, the plain area its absolute value, and
 * Pol_Superficie feeds it the coordinates of a stored polyline while adding up the side lengths.
 */
#include "model/poli_superficie.h"

#include "core/estado.h"

#include <cmath>
#include <vector>

namespace qlm {

// Adds the triangles fanned out from the first vertex. For (0,0), (4,0), (4,3) the sum is 4·3 -
// 4·0 = 12, so the area is +6.
double Superficie_Orientada(std::span<const double> X, std::span<const double> Y) {
    const size_t n = std::min(X.size(), Y.size());
    if (n < 3) return 0;
    // Shoelace sum relative to the first vertex, so UTM-sized coordinates lose no digits.
    const double x0 = X[0], y0 = Y[0];
    double s = 0;
    for (size_t i = 1; i + 1 < n; ++i)
        s += (X[i] - x0) * (Y[i + 1] - y0) - (X[i + 1] - x0) * (Y[i] - y0);
    return s / 2;
}

double Superficie_Plana(std::span<const double> X, std::span<const double> Y) { return std::abs(Superficie_Orientada(X, Y)); }

double Pol_Superficie(int32_t n, double& perimetro) {
    perimetro = 0;
    if (n < 1 || n > W.NPol || n > W.Poli_Datos.Limite_Superior()) return 0;
    const auto& r = W.Poli_Datos[n];
    const auto& PX = std::as_const(W.PtoX);
    const auto& PY = std::as_const(W.PtoY);
    std::vector<double> x, y;
    x.reserve(size_t(std::max(0, r.NVertices)));
    y.reserve(x.capacity());
    for (int32_t v = 1; v <= r.NVertices; ++v) {
        const int32_t i = r.Vertices[v];
        x.push_back(PX[i]);
        y.push_back(PY[i]);
        // v is 1-based and the lists 0-based, so x[v - 1] is the vertex just added. The open chain
        // (0,0), (4,0), (4,3) has perimeter 7, without the closing side that its area implies.
        if (v > 1) perimetro += std::hypot(x[v - 1] - x[v - 2], y[v - 1] - y[v - 2]);
    }
    return Superficie_Plana(x, y);
}

} // namespace qlm
