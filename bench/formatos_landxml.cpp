// LandXML of a surface of a million faces: written from the drawing and read back.
#include "core/estado.h"
#include "exchange/landxml.h"

#include <benchmark/benchmark.h>

namespace {

// A grid of n x n points and its 2 (n - 1)^2 triangles.
void rejilla(int n) {
    qlm::Trabajo& w = qlm::W;
    const int p = n * n;
    w.NPuntos = p;
    w.PtoNum.Redim(p), w.PtoX.Redim(p), w.PtoY.Redim(p), w.PtoZ.Redim(p), w.PtoCod.Redim(p), w.PtoTxt.Redim(p), w.PtoCapa.Redim(p);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int k = i * n + j + 1;
            w.PtoX[k] = 400000 + j * 2.5, w.PtoY[k] = 4400000 + i * 2.5, w.PtoZ[k] = 600 + (i * 7 + j * 3) % 50 * 0.1;
        }
    const int t = 2 * (n - 1) * (n - 1);
    w.NTri = t - 1;
    w.Tri1.Redim(t - 1), w.Tri2.Redim(t - 1), w.Tri3.Redim(t - 1);
    int c = 0;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            const int a = i * n + j + 1;
            w.Tri1[c] = a, w.Tri2[c] = a + 1, w.Tri3[c] = a + n + 1, ++c;
            w.Tri1[c] = a, w.Tri2[c] = a + n + 1, w.Tri3[c] = a + n, ++c;
        }
}

void BM_LandXML_Escribe(benchmark::State& st) {
    rejilla(int(st.range(0)));
    for (auto _ : st) benchmark::DoNotOptimize(qlm::LandXML_Escribe(qlm::W, QStringLiteral("s"), {}).size());
    st.counters["caras"] = double(qlm::W.NTri + 1);
}

void BM_LandXML_Lee(benchmark::State& st) {
    rejilla(int(st.range(0)));
    const QByteArray b = qlm::LandXML_Escribe(qlm::W, QStringLiteral("s"), {});
    for (auto _ : st) benchmark::DoNotOptimize(qlm::LandXML_Lee(b).Caras.size());
    st.counters["caras"] = double(qlm::W.NTri + 1);
    st.SetBytesProcessed(st.iterations() * b.size());
}

} // namespace

// 708 x 708 points give 1,000,000 faces.
BENCHMARK(BM_LandXML_Escribe)->Arg(708)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LandXML_Lee)->Arg(708)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
