// Writing and reading a million numbers: the cost every listing and imported point file pays.
#include "core/numeros_texto.h"

#include <QStringList>
#include <benchmark/benchmark.h>

// Times turning numbers into text and back, a million a pass, and reports the rate per number. The
// formatting side computes each value inside the timed loop, while the parsing side cycles through
// a thousand texts prepared before timing starts.
static void BM_Formato_Num(benchmark::State& st) {
    const int64_t n = st.range(0);
    for (auto _ : st) {
        for (int64_t i = 0; i < n; ++i) {
            QString s = qlm::Formato_Num(double(i) * 1.2345 - 5000.0, 3);
            benchmark::DoNotOptimize(s);
        }
    }
    st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_Formato_Num)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_Val_Punto(benchmark::State& st) {
    const int64_t n = st.range(0);
    QStringList textos;
    // Three decimals with a decimal comma, so i = 0 gives "-500,000".
    for (int64_t i = 0; i < 1000; ++i) textos << QString::number(double(i) * 1.2345 - 500.0, 'f', 3).replace(u'.', u',');
    for (auto _ : st) {
        double suma = 0;
        for (int64_t i = 0; i < n; ++i) suma += qlm::Val_Punto(textos[i % 1000]);
        benchmark::DoNotOptimize(suma);
    }
    st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_Val_Punto)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
