// Text point lists of a million points: reading a file into points, and writing the list the
// export window makes.
#include "core/estado.h"
#include "exchange/puntos_ascii.h"
#include "exchange/puntos_exporta.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

// A survey-like list: name, X, Y, Z with three decimals and a short code.
QByteArray lista(int n) {
    // The fixed seed makes each run build the same list, so timings compare like with like.
    std::mt19937 r(7);
    std::uniform_real_distribution<double> x(400000, 410000), z(600, 700);
    QByteArray b;
    // The longest row at a million points takes 46 bytes (7 + 10 + 11 + 7 digits and points, 3
    // commas, ",BORDE\r\n"), so 48 a row avoids regrowth.
    b.reserve(qsizetype(n) * 48);
    for (int i = 1; i <= n; ++i) {
        b += QByteArray::number(i) + ',' + QByteArray::number(x(r), 'f', 3) + ',' + QByteArray::number(x(r) + 4e6, 'f', 3) + ',' +
             QByteArray::number(z(r), 'f', 3) + (i % 3 ? ",TN\r\n" : ",BORDE\r\n");
    }
    return b;
}

void BM_Puntos_Texto_Lee(benchmark::State& st) {
    // Built before the loop, so generating the text is not timed.
    const QByteArray b = lista(int(st.range(0)));
    for (auto _ : st) {
        auto l = qlm::Puntos_Texto_Lee(b, qlm::Formato_Puntos_Texto{});
        benchmark::DoNotOptimize(l.Puntos.data());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
    st.SetBytesProcessed(st.iterations() * b.size());
}

void BM_Puntos_Texto_Escribe(benchmark::State& st) {
    const int n = int(st.range(0));
    qlm::Trabajo& w = qlm::W;
    // This fills the global work, which keeps these points after the benchmark ends.
    w.NPuntos = n;
    w.PtoNum.Redim(n), w.PtoX.Redim(n), w.PtoY.Redim(n), w.PtoZ.Redim(n), w.PtoCod.Redim(n), w.PtoTxt.Redim(n), w.PtoCapa.Redim(n);
    for (int i = 1; i <= n; ++i) {
        w.PtoNum[i] = QString::number(i);
        // Heights repeat every 100 points: i = 100 gives 650.0, i = 199 gives 659.9.
        w.PtoX[i] = 400000 + i * 0.013, w.PtoY[i] = 4400000 - i * 0.007, w.PtoZ[i] = 650 + (i % 100) * 0.1;
    }
    qlm::Lista_Puntos_Opciones o;
    for (auto _ : st) {
        // The analysis and the text start anew in each iteration, so their cost counts along with
        // the lines.
        qlm::Lista_Puntos_Analisis a;
        qlm::Lista_Puntos_Analiza(w, {}, 1, a);
        QString t;
        t.reserve(qsizetype(n) * 40);
        for (int i = 1; i <= n; ++i) qlm::Lista_Puntos_Linea(w, i, i, o, a, t);
        benchmark::DoNotOptimize(t.data());
    }
    st.SetItemsProcessed(st.iterations() * n);
}

} // namespace

// Wall-clock time drives the rates, so work done on other threads is not misjudged.
BENCHMARK(BM_Puntos_Texto_Lee)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Puntos_Texto_Escribe)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
