// Terrain models for the benchmarks: the work's points triangulated straight by the fast core,
// n random points in a square of the given side (metres) in a fresh work (one layer, on), and a
// model's sides as the lines the model from polyline sides takes.
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "terrain/delaunay.h"
#include "terrain/mdt_rectas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace modelo_terreno {

// The model of the work's points 1..NPuntos straight from the fast core into its triangle arrays,
// each coordinate in units of 1 / escala metres (rounded), the points sorted by X for it.
inline void Triangula(double escala) {
    const int32_t n = qlm::W.NPuntos;
    std::vector<qlm::MDT_Vertice> v(size_t(n) + 4);
    for (int32_t i = 1; i <= n; ++i)
        v[size_t(i)] = {int32_t(std::lround(qlm::W.PtoX[i] * escala)), int32_t(std::lround(qlm::W.PtoY[i] * escala)), i};
    std::sort(v.begin() + 1, v.begin() + n + 1, [](auto& a, auto& b) { return a.X < b.X; });
    std::vector<qlm::MDT_Triangulo> t;
    const auto r = qlm::Triangulate2(v, n, t, qlm::MDT_Progreso{});
    qlm::W.NTri = r.ntri - 1;
    qlm::W.Tri1.Redim(qlm::W.NTri);
    qlm::W.Tri2.Redim(qlm::W.NTri);
    qlm::W.Tri3.Redim(qlm::W.NTri);
    for (int32_t k = 0; k < r.ntri; ++k) {
        const auto& x = t[size_t(k) + 1];
        qlm::W.Tri1[k] = v[size_t(x.V1)].Punto;
        qlm::W.Tri2[k] = v[size_t(x.V2)].Punto;
        qlm::W.Tri3[k] = v[size_t(x.V3)].Punto;
    }
}

inline void Aleatorio(int n, double lado, unsigned semilla = 5) {
    qlm::Estado_Reiniciar();
    qlm::Capa_Anade("Terreno", -1, 0, 0);
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> d(0, lado);
    qlm::Ptos_Redim(n);
    for (int i = 1; i <= n; ++i) {
        qlm::W.PtoX[i] = d(rng);
        qlm::W.PtoY[i] = d(rng);
        qlm::W.PtoZ[i] = 100 + qlm::W.PtoX[i] * 0.01 + 3 * std::sin(qlm::W.PtoY[i] / 97.0);
        qlm::W.PtoCapa[i] = 1;
    }
    Triangula(10000);
}

// The sides of the work's model as two-vertex lines (the lower point first) and the points'
// coordinates, as the model from polyline sides takes them.
struct Lados {
    std::vector<int32_t> a, b;
    std::vector<double> X, Y;
};
inline Lados Lados_Del_Modelo() {
    qlm::Arreglo<int32_t> ra, rb;
    int32_t m = 0;
    qlm::MDT_Rectas_Optimizadas(m, ra, rb);
    Lados l;
    for (int32_t i = 1; i <= m; ++i) l.a.push_back(std::min(ra[i], rb[i])), l.b.push_back(std::max(ra[i], rb[i]));
    const auto px = qlm::W.PtoX.Datos(), py = qlm::W.PtoY.Datos();
    l.X.assign(px.begin(), px.end()), l.Y.assign(py.begin(), py.end());
    return l;
}

} // namespace modelo_terreno
