// Point operations on 1,000,000 points: the repeated-point search (sorted sweep that steps over
// the points already marked) and sorting the points with 100,000 polylines following.
#include "core/estado.h"
#include "model/puntos_ordenar.h"
#include "model/puntos_repetidos.h"

#include <benchmark/benchmark.h>
#include <random>

using namespace qlm;

namespace {

// n points spread over a square of `lado` metres; every tenth point doubled within 5 mm.
Trabajo dibujo(int32_t n, double lado, int32_t npol) {
    Trabajo t;
    t.NPuntos = n;
    t.PtoX.Redim(n), t.PtoY.Redim(n), t.PtoZ.Redim(n), t.PtoNum.Redim(n), t.PtoCod.Redim(n), t.PtoTxt.Redim(n);
    t.PtoCapa.Redim(n);
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(0, lado);
    for (int32_t i = 1; i <= n; ++i) {
        if (i % 10 == 0) {
            t.PtoX[i] = t.PtoX[i - 1] + 0.003, t.PtoY[i] = t.PtoY[i - 1];
        } else {
            t.PtoX[i] = u(g), t.PtoY[i] = u(g);
        }
        t.PtoZ[i] = u(g) * 0.01;
    }
    t.NPol = npol;
    t.Poli_Datos.Redim(npol);
    for (int32_t p = 1; p <= npol; ++p) {
        auto& pol = t.Poli_Datos[p];
        pol.NVertices = 5;
        pol.Vertices.Redim(5);
        for (int32_t j = 1; j <= 5; ++j) pol.Vertices[j] = 1 + int32_t(g() % uint32_t(n));
    }
    return t;
}

void BM_Repetidos_1M(benchmark::State& st) {
    const Trabajo t = dibujo(1000000, 10000, 0);
    for (auto _ : st) benchmark::DoNotOptimize(Repetidos_Busca(t, 0.01, st.range(0) != 0));
}
BENCHMARK(BM_Repetidos_1M)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Many points on one vertical line, 1 mm apart: X never leaves the precision window, so each kept
// point scans every later unmarked one (the marked ones are stepped over).
void BM_Repetidos_Columna_20k(benchmark::State& st) {
    Trabajo t = dibujo(20000, 1, 0);
    for (int32_t i = 1; i <= t.NPuntos; ++i) t.PtoX[i] = 5, t.PtoY[i] = i * 0.001;
    for (auto _ : st) benchmark::DoNotOptimize(Repetidos_Busca(t, 0.01, false));
}
BENCHMARK(BM_Repetidos_Columna_20k)->Unit(benchmark::kMillisecond)->Iterations(3);

// By X (range 0), or by heights of a cloud (range 1): 40 m of heights to the millimetre, so
// most keys are shared by dozens of points, with a code on every point.
void BM_Ordenar_1M(benchmark::State& st) {
    Trabajo base = dibujo(1000000, 10000, 100000);
    if (st.range(0) == 1) {
        std::mt19937 g(2);
        for (int32_t i = 1; i <= base.NPuntos; ++i) {
            base.PtoZ[i] = 100 + int(g() % 40000) * 0.001;
            base.PtoCod[i] = QStringLiteral("C%1").arg(g() % 0xFFFFFF);
        }
    }
    for (auto _ : st) {
        st.PauseTiming();
        Trabajo t = base;
        st.ResumeTiming();
        Puntos_Ordena(t, st.range(0) == 1 ? QStringLiteral("Z") : QStringLiteral("X"));
        benchmark::DoNotOptimize(t.PtoX[1]);
    }
}
BENCHMARK(BM_Ordenar_1M)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
