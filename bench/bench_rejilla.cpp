// Reading an ESRI ASCII grid of 2000 x 2000 heights into points and triangles: the whole grid, and
// thinned every 4 cells.
#include "exchange/rejilla_asc.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qlm;

namespace {

const QByteArray& rejilla_grande() {
    static const QByteArray t = [] {
        constexpr int n = 2000;
        QByteArray b = "ncols 2000\nnrows 2000\nxllcorner 450000\nyllcorner 4470000\ncellsize 2\nNODATA_value -9999\n";
        b.reserve(b.size() + qsizetype(n) * n * 8);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                b += QByteArray::number(600 + 20 * std::sin(r * 0.01) * std::cos(c * 0.013), 'f', 2);
                b += c + 1 < n ? ' ' : '\n';
            }
        }
        return b;
    }();
    return t;
}

void lee(benchmark::State& st, int k) {
    const QByteArray& t = rejilla_grande();
    Rejilla_Cabecera c;
    QString error;
    if (!Rejilla_Cabecera_Lee(t, c, error)) st.SkipWithError("header not read");
    for (auto _ : st) {
        Rejilla_Resultado r;
        if (!Rejilla_Lee(t, c, k, nullptr, r, error)) st.SkipWithError("grid not read");
        benchmark::DoNotOptimize(r.Tri.data());
        st.counters["nodos"] = double(r.Z.size());
        st.counters["triangulos"] = double(r.Tri.size());
    }
}

} // namespace

static void BM_Rejilla_Entera(benchmark::State& st) { lee(st, 1); }
static void BM_Rejilla_Cada_4(benchmark::State& st) { lee(st, 4); }
BENCHMARK(BM_Rejilla_Entera)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rejilla_Cada_4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
