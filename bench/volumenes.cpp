// The volume between two terrain models of a million triangles each over a square kilometre, on
// a 1 m grid: the grid of the final model, the initial height under each node and the prisms. The
// goal is well under a second. The second pair keeps of the final model only the triangles inside
// a wavy ring, so some 6 km of ragged edge cut the grid's cells and are measured piece by piece;
// the third keeps the ring of the initial model instead, whose edge cells are measured by the
// triangles of both models cut to them.
#include "terrain/delaunay.h"
#include "terrain/volumen_mdt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

struct Modelo {
    std::vector<double> X, Y, Z;
    std::vector<int32_t> T1, T2, T3;
    qlm::Modelo_Tri Vista() const { return {X, Y, Z, T1, T2, T3, int32_t(T1.size()) - 1}; }
};

// A Delaunay model of n random points over 0..1000, heights from a gentle surface plus `alza`.
Modelo modelo(int n, unsigned semilla, double alza) {
    Modelo m;
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> d(0, 1000);
    m.X.assign(size_t(n) + 1, 0), m.Y.assign(size_t(n) + 1, 0), m.Z.assign(size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        m.X[size_t(i)] = d(rng), m.Y[size_t(i)] = d(rng);
        m.Z[size_t(i)] = 100 + 5 * std::sin(m.X[size_t(i)] / 90) + 3 * std::cos(m.Y[size_t(i)] / 70) + alza;
    }
    std::vector<qlm::MDT_Vertice> v(size_t(n) + 4);
    for (int i = 1; i <= n; ++i)
        v[size_t(i)] = {int32_t(m.X[size_t(i)] * 10000), int32_t(m.Y[size_t(i)] * 10000), i};
    std::sort(v.begin() + 1, v.begin() + n + 1, [](auto& a, auto& b) { return a.X < b.X; });
    std::vector<qlm::MDT_Triangulo> t;
    const auto r = qlm::Triangulate2(v, n, t, qlm::MDT_Progreso{});
    for (int32_t k = 0; k < r.ntri; ++k) {
        const auto& x = t[size_t(k) + 1];
        m.T1.push_back(v[size_t(x.V1)].Punto), m.T2.push_back(v[size_t(x.V2)].Punto), m.T3.push_back(v[size_t(x.V3)].Punto);
    }
    return m;
}

// The volume between the two models at the cell of the argument, in tenths of a metre.
void mide(benchmark::State& st, const Modelo& final, const Modelo& inicial, size_t triangulos) {
    const double celda = double(st.range(0)) / 10;
    for (auto _ : st) {
        const qlm::Volumen_Malla v = qlm::Volumen_Entre_Modelos(final.Vista(), inicial.Vista(), celda);
        benchmark::DoNotOptimize(v.Totales.Volumen_Terraplen);
        st.counters["nodos"] = v.Malla.Nodos();
    }
    st.counters["triangulos"] = double(triangulos);
}

void BM_Volumen_Entre_Modelos(benchmark::State& st) {
    // Half a million points make about a million triangles.
    static const Modelo inicial = modelo(500000, 11, 0), final = modelo(500000, 12, 0.5);
    mide(st, final, inicial, inicial.T1.size());
}
BENCHMARK(BM_Volumen_Entre_Modelos)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// The model's triangles whose centroid lies between radii 250 + 60 sin 9a and 420 + 50 sin 7a
// about the middle.
Modelo anillo(const Modelo& m) {
    Modelo r = m;
    r.T1.clear(), r.T2.clear(), r.T3.clear();
    for (size_t t = 0; t < m.T1.size(); ++t) {
        const size_t a = size_t(m.T1[t]), b = size_t(m.T2[t]), c = size_t(m.T3[t]);
        const double x = (m.X[a] + m.X[b] + m.X[c]) / 3 - 500, y = (m.Y[a] + m.Y[b] + m.Y[c]) / 3 - 500;
        const double d = std::hypot(x, y), ang = std::atan2(y, x);
        if (d > 250 + 60 * std::sin(9 * ang) && d < 420 + 50 * std::sin(7 * ang))
            r.T1.push_back(m.T1[t]), r.T2.push_back(m.T2[t]), r.T3.push_back(m.T3[t]);
    }
    return r;
}

void BM_Volumen_Borde_Irregular(benchmark::State& st) {
    static const Modelo inicial = modelo(500000, 11, 0), final = anillo(modelo(500000, 12, 0.5));
    mide(st, final, inicial, final.T1.size());
}
BENCHMARK(BM_Volumen_Borde_Irregular)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_Volumen_Borde_Irregular_Inicial(benchmark::State& st) {
    static const Modelo inicial = anillo(modelo(500000, 11, 0)), final = modelo(500000, 12, 0.5);
    mide(st, final, inicial, inicial.T1.size());
}
BENCHMARK(BM_Volumen_Borde_Irregular_Inicial)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
