// Small terrain models built in memory for the volume tests.
#pragma once

#include "terrain/malla_rejilla.h"

#include <functional>
#include <vector>

namespace qlm::prueba {

// A model that owns its arrays (points from 1).
struct Modelo_Propio {
    std::vector<double> X{0}, Y{0}, Z{0};
    std::vector<int32_t> T1, T2, T3;

    int32_t Punto(double x, double y, double z) {
        X.push_back(x), Y.push_back(y), Z.push_back(z);
        return int32_t(X.size()) - 1;
    }
    void Triangulo(int32_t a, int32_t b, int32_t c) { T1.push_back(a), T2.push_back(b), T3.push_back(c); }
    Modelo_Tri Vista() const { return {X, Y, Z, T1, T2, T3, int32_t(T1.size()) - 1}; }
};

// A square [x0, x0 + lado] x [y0, y0 + lado] cut into n x n cells of two triangles, heights z(x, y).
inline Modelo_Propio Cuadricula(double x0, double y0, double lado, int n, const std::function<double(double, double)>& z) {
    Modelo_Propio m;
    const double c = lado / n;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) m.Punto(x0 + i * c, y0 + j * c, z(x0 + i * c, y0 + j * c));
    auto p = [n](int i, int j) { return 1 + i * (n + 1) + j; };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            m.Triangulo(p(i, j), p(i + 1, j), p(i + 1, j + 1));
            m.Triangulo(p(i, j), p(i + 1, j + 1), p(i, j + 1));
        }
    return m;
}

} // namespace qlm::prueba
