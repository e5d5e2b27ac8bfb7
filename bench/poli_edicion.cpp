// Polyline editing on large drawings: the region around a point among 10,000 crossing segments
// (goal: under 100 ms), and one extend and one trim click against a boundary of 100,000 segments
// (goal: under 10 ms a click).
#include "model/poli_cortes.h"
#include "model/region_contorno.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace qlm;

// n segments of up to 60 m in a square of side L.
std::vector<Tramo_Region> tramos_al_azar(int n, double L, unsigned semilla) {
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> u(0, L), a(0, 6.283185307), d(5, 60);
    std::vector<Tramo_Region> t;
    for (int i = 0; i < n; ++i) {
        const double x = u(g), y = u(g), r = d(g), w = a(g);
        t.push_back({x, y, x + r * std::cos(w), y + r * std::sin(w), 0, 0});
    }
    return t;
}

void BM_Region_10000_Tramos(benchmark::State& s) {
    const auto t = tramos_al_azar(10000, 1000, 3);
    int halladas = 0;
    for (auto _ : s) {
        const auto r = Region_Calcula(t, 500, 500, {});
        halladas += r.hallada;
        benchmark::DoNotOptimize(r);
    }
    s.counters["halladas"] = halladas;
}
BENCHMARK(BM_Region_10000_Tramos)->Unit(benchmark::kMillisecond);

// A boundary winding through 100,000 vertices (a zigzag along X) and a line to extend or trim.
struct Borde {
    std::vector<double> x, y;
    Borde() {
        for (int i = 0; i <= 100000; ++i) {
            x.push_back(i * 0.5);
            y.push_back(i % 2 ? 10.0 : -10.0);
        }
    }
};

void BM_Alargar_Borde_100000(benchmark::State& s) {
    const Borde b;
    for (auto _ : s) benchmark::DoNotOptimize(Alargar_Calcula(b.x, b.y, 25000.2, 30, 25000.2, 50));
}
BENCHMARK(BM_Alargar_Borde_100000)->Unit(benchmark::kMillisecond);

void BM_Recortar_Corte_100000(benchmark::State& s) {
    const Borde b;
    // A polyline of 200 vertices crossing the zigzag's band up and down.
    std::vector<double> tx{0}, ty{0}, tz{0};
    for (int i = 0; i < 200; ++i) {
        tx.push_back(24000 + i * 10.0);
        ty.push_back(i % 2 ? 30.0 : -30.0);
        tz.push_back(0);
    }
    for (auto _ : s) {
        Rejilla_Cajas r;
        Rejilla_De_Tramos(r, b.x, b.y);
        benchmark::DoNotOptimize(Recortar_Calcula(b.x, b.y, tx, ty, tz, 200, 100, 24995, 0, &r));
    }
}
BENCHMARK(BM_Recortar_Corte_100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
