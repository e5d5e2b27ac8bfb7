// Small terrain models built in memory for the volume tests.
#pragma once

#include "terrain/delaunay.h"
#include "terrain/malla_rejilla.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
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

// The Delaunay model of plan points given about (x0, y0), each rounded to 0.1 mm as the
// triangulation takes it, heights z of the coordinates about (x0, y0).
inline Modelo_Propio Delaunay_De(const std::vector<std::pair<double, double>>& p, double x0, double y0,
                                 const std::function<double(double, double)>& z) {
    Modelo_Propio m;
    const int32_t n = int32_t(p.size());
    std::vector<MDT_Vertice> v(size_t(n) + 4);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t xi = int32_t(std::lround(p[size_t(i - 1)].first * 1e4)), yi = int32_t(std::lround(p[size_t(i - 1)].second * 1e4));
        m.Punto(x0 + xi / 1e4, y0 + yi / 1e4, z(xi / 1e4, yi / 1e4));
        v[size_t(i)] = {xi, yi, i};
    }
    std::sort(v.begin() + 1, v.begin() + n + 1, [](const MDT_Vertice& a, const MDT_Vertice& b) { return a.X < b.X; });
    std::vector<MDT_Triangulo> t;
    const MDT_Resultado r = Triangulate2(v, n, t, MDT_Progreso{});
    for (int32_t k = 1; k <= r.ntri; ++k)
        m.Triangulo(v[size_t(t[size_t(k)].V1)].Punto, v[size_t(t[size_t(k)].V2)].Punto, v[size_t(t[size_t(k)].V3)].Punto);
    return m;
}

} // namespace qlm::prueba

#include "core/estado.h"
#include "core/registros.h"

#include <QString>

namespace qlm::prueba {

// Writes the model into a drawing record: its points on layer 1 "Terreno" and its triangles.
inline void Pon_Modelo(Dibujo& d, const Modelo_Propio& m) {
    const int32_t n = int32_t(m.X.size()) - 1;
    Conjunto_Puntos& p = d.Puntos;
    p.NPuntos = n;
    p.PtoNum.Redim(n), p.PtoX.Redim(n), p.PtoY.Redim(n), p.PtoZ.Redim(n);
    p.PtoCod.Redim(n), p.PtoTxt.Redim(n), p.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        p.PtoNum[i] = QString::number(i);
        p.PtoX[i] = m.X[size_t(i)], p.PtoY[i] = m.Y[size_t(i)], p.PtoZ[i] = m.Z[size_t(i)];
        p.PtoCapa[i] = 1;
    }
    const int32_t nt = int32_t(m.T1.size()) - 1;
    d.Triangulos.NTri = nt;
    d.Triangulos.Tri1.Redim(std::max(nt, 0)), d.Triangulos.Tri2.Redim(std::max(nt, 0)), d.Triangulos.Tri3.Redim(std::max(nt, 0));
    for (int32_t t = 0; t <= nt; ++t)
        d.Triangulos.Tri1[t] = m.T1[size_t(t)], d.Triangulos.Tri2[t] = m.T2[size_t(t)], d.Triangulos.Tri3[t] = m.T3[size_t(t)];
    d.Capas.NCapas = 1;
    d.Capas.CapaActual = 1;
    d.Capas.Capa_Datos.Redim(1);
    d.Capas.Capa_Datos[1].Nombre = QStringLiteral("Terreno");
    d.Capas.Capa_Datos[1].Activa = -1;
}

} // namespace qlm::prueba
