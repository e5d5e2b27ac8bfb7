#include "output/cuadricula.h"

#include <cmath>

namespace qlm {

namespace {
// Whole intervals in a span: a span that is a whole multiple up to rounding counts whole.
int32_t reja_cuenta(double tramo, double paso) {
    const double q = std::floor(tramo / paso + 1e-9);
    return std::isfinite(q) && q < 2e9 ? int32_t(std::max(0.0, q)) : INT32_MAX;
}
} // namespace

Cuadricula_Reja Cuadricula_Limites(double xmin, double xmax, double ymin, double ymax, double H, double V,
                                   int32_t izq, int32_t der, int32_t arriba, int32_t abajo) {
    Cuadricula_Reja r;
    r.H = H;
    r.V = V;
    r.X1 = std::floor((xmin - 0.5) / H) * H - izq * H;
    r.Y1 = std::floor((ymin - 0.5) / V) * V - abajo * V;
    const double x2 = std::floor((xmax + 0.5) / H) * H + (double(der) + 1) * H;
    const double y2 = std::floor((ymax + 0.5) / V) * V + (double(arriba) + 1) * V;
    r.nx = reja_cuenta(x2 - r.X1, H);
    r.ny = reja_cuenta(y2 - r.Y1, V);
    return r;
}

Cuadricula_Reja Cuadricula_Limitada(double xmin, double xmax, double ymin, double ymax, double& H, double& V,
                                    int32_t izq, int32_t der, int32_t arriba, int32_t abajo, int32_t& ver) {
    Cuadricula_Reja r = Cuadricula_Limites(xmin, xmax, ymin, ymax, H, V, izq, der, arriba, abajo);
    // Counted again after each enlargement, so a pass never draws more than 201 × 1001 crossings.
    while (r.nx > 200 && std::isfinite(H * 10)) {
        H *= 10;
        r = Cuadricula_Limites(xmin, xmax, ymin, ymax, H, V, izq, der, arriba, abajo);
    }
    while (r.ny > 1000 && std::isfinite(V * 100)) {
        ver = 0;
        V *= 100;
        r = Cuadricula_Limites(xmin, xmax, ymin, ymax, H, V, izq, der, arriba, abajo);
    }
    return r;
}

} // namespace qlm
