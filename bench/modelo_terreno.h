// A terrain model for the benchmarks: n random points in a square of the given side (metres)
// triangulated straight by the fast core into the working arrays of a fresh work (one layer, on).
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "terrain/delaunay.h"

#include <algorithm>
#include <random>
#include <vector>

namespace modelo_terreno {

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
    // The model straight from the core, the points sorted by X for it.
    std::vector<qlm::MDT_Vertice> v(size_t(n) + 4);
    for (int i = 1; i <= n; ++i) v[size_t(i)] = {int32_t(qlm::W.PtoX[i] * 10000), int32_t(qlm::W.PtoY[i] * 10000), i};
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

} // namespace modelo_terreno
