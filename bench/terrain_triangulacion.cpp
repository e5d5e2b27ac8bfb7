// The Delaunay core on a million points beside CGAL's Delaunay triangulation (exact predicates,
// range insertion with its own spatial sort) on the same points, for three layouts. Each run
// times both and reports their seconds and the ratio core / CGAL (aim: 0.5, at most 1).
#include "nubes.h"
#include "oraculo_cgal.h"
#include "terrain/delaunay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

double segundos(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The points as the fast method hands them to the core: 0.1 mm integers, sorted by X.
std::vector<qlm::MDT_Vertice> vertices(const std::vector<nubes::Punto>& p) {
    std::vector<qlm::MDT_Vertice> v(p.size() + 4);
    for (size_t i = 0; i < p.size(); ++i)
        v[i + 1] = {int32_t(std::lround(p[i].x * 10000)), int32_t(std::lround(p[i].y * 10000)), int32_t(i + 1)};
    std::stable_sort(v.begin() + 1, v.begin() + long(p.size()) + 1, [](auto& a, auto& b) { return a.X < b.X; });
    return v;
}

void BM_Nucleo_frente_a_CGAL(benchmark::State& st) {
    const auto d = nubes::Disposicion(st.range(0));
    const int n = int(st.range(1));
    const auto p = nubes::Genera(d, n);
    const auto base = vertices(p);
    std::vector<double> qx, qy;
    for (size_t i = 1; i + 3 < base.size(); ++i) qx.push_back(base[i].X), qy.push_back(base[i].Y);
    std::vector<qlm::MDT_Triangulo> t;
    double nuestro = 0, cgal = 0;
    int64_t triangulos = 0, caras = 0;
    for (auto _ : st) {
        auto v = base;
        auto t0 = std::chrono::steady_clock::now();
        const auto r = qlm::Triangulate2(v, n, t, qlm::MDT_Progreso{});
        nuestro += segundos(t0);
        triangulos = r.ntri;
        t0 = std::chrono::steady_clock::now();
        const oraculo::Delaunay_Cgal dt(qx, qy);
        cgal += segundos(t0);
        caras = int64_t(dt.Caras());
    }
    const double it = double(st.iterations());
    st.SetLabel(nubes::Nombre(d));
    st.counters["quiloma_s"] = nuestro / it;
    st.counters["cgal_s"] = cgal / it;
    st.counters["ratio"] = nuestro / cgal;
    st.counters["triangulos"] = double(triangulos);
    st.counters["caras_cgal"] = double(caras);
}
BENCHMARK(BM_Nucleo_frente_a_CGAL)
    ->ArgsProduct({{int(nubes::Disposicion::Uniforme), int(nubes::Disposicion::Perfiles), int(nubes::Disposicion::Malla)},
                   {1000000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
