// Locating points on a terrain model of a million triangles: each lookup should take well under
// a millisecond.
#include "modelo_terreno.h"

#include "view/mdt_tocado.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

void prepara(int n) { modelo_terreno::Aleatorio(n, 2000); }

void BM_MDT_Cota_Punto(benchmark::State& st) {
    prepara(int(st.range(0)));
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> d(100, 1900);
    int16_t fuera = 0;
    qlm::MDT_Cota_Punto(1000, 1000, fuera); // builds the triangle index once
    for (auto _ : st) benchmark::DoNotOptimize(qlm::MDT_Cota_Punto(d(rng), d(rng), fuera));
}
BENCHMARK(BM_MDT_Cota_Punto)->Arg(500000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
