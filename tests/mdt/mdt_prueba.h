// Small terrain models for the tests of the terrain model tools: a work of one plan drawing with
// a fixed view (one metre per pixel), points with heights and triangles.
#pragma once

#include "commands/arnes.h"
#include "commands/sel_fixture.h"
#include "work/constructores.h"
#include "core/estado.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace qlm::prueba {

// A work of one plan drawing named `nombre`, active, with the fixed view and one layer on.
inline void Obra_MDT(const QString& nombre = QStringLiteral("Terreno")) {
    Obra_Un_Dibujo();
    Doc.Dibujos[1].Nombre = nombre;
    Dibujo_Base();
}

inline int32_t Punto_Z(double x, double y, double z, int capa = 1) {
    Punto_crea(QString::number(W.NPuntos + 1), x, y, z, QString(), capa);
    return W.NPuntos;
}

// A square of side `lado` at (x0, y0) split into n x n cells of two triangles each (south-west to
// north-east), heights z(x, y); returns the index of the first point.
inline int32_t Malla_Cuadrada(double x0, double y0, double lado, int n, const std::function<double(double, double)>& z) {
    const int32_t base = W.NPuntos;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const double x = x0 + lado * i / n, y = y0 + lado * j / n;
            Punto_Z(x, y, z(x, y));
        }
    const auto p = [&](int i, int j) { return base + 1 + j * (n + 1) + i; };
    const int32_t antes = Hay_Triangulos(W) ? W.NTri : -1;
    const int32_t nt = std::max(antes, -1) + 2 * n * n;
    W.Tri1.Redim_Preserve(nt), W.Tri2.Redim_Preserve(nt), W.Tri3.Redim_Preserve(nt);
    int32_t k = std::max(antes, -1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            ++k, W.Tri1[k] = p(i, j), W.Tri2[k] = p(i + 1, j), W.Tri3[k] = p(i + 1, j + 1);
            ++k, W.Tri1[k] = p(i, j), W.Tri2[k] = p(i + 1, j + 1), W.Tri3[k] = p(i, j + 1);
        }
    W.NTri = nt;
    return base + 1;
}

inline double Area_Plana(int32_t t) {
    const int32_t a = W.Tri1[t], b = W.Tri2[t], c = W.Tri3[t];
    return std::fabs((W.PtoX[b] - W.PtoX[a]) * (W.PtoY[c] - W.PtoY[a]) - (W.PtoY[b] - W.PtoY[a]) * (W.PtoX[c] - W.PtoX[a])) / 2;
}

inline double Area_Modelo() {
    double s = 0;
    for (int32_t t = 0; t <= W.NTri; ++t) s += Area_Plana(t);
    return s;
}

} // namespace qlm::prueba
