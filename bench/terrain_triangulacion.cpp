// The Delaunay core on a survey-sized cloud: a million points should triangulate in a few seconds.
#include "terrain/delaunay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

std::vector<qlm::MDT_Vertice> nube(int n) {
    std::mt19937 rng(42);
    std::uniform_int_distribution<int32_t> d(0, 20000000); // 2 km in 0.1 mm
    std::vector<qlm::MDT_Vertice> v(size_t(n) + 4);
    for (int i = 1; i <= n; ++i) v[size_t(i)] = {d(rng), d(rng), i};
    std::sort(v.begin() + 1, v.begin() + n + 1, [](auto& a, auto& b) { return a.X < b.X; });
    return v;
}

void BM_Triangulate2(benchmark::State& st) {
    const int n = int(st.range(0));
    auto base = nube(n);
    std::vector<qlm::MDT_Triangulo> t;
    for (auto _ : st) {
        auto v = base;
        const auto r = qlm::Triangulate2(v, n, t, qlm::MDT_Progreso{});
        benchmark::DoNotOptimize(r.ntri);
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * n);
}
BENCHMARK(BM_Triangulate2)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
