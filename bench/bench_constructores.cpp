// Building many entities one by one through the constructors.
#include "work/constructores.h"
#include "core/estado.h"

#include <benchmark/benchmark.h>

// Each pass starts from a reset state, so the points never pile up between passes; the reset is
// inside the timed region.
static void BM_Punto_crea(benchmark::State& st) {
    for (auto _ : st) {
        qlm::Estado_Reiniciar();
        for (int64_t i = 0; i < st.range(0); ++i)
            qlm::Punto_crea(QString(), double(i), double(i), 0, QString(), 0);
        benchmark::DoNotOptimize(qlm::W.NPuntos);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
// Two sizes show whether the cost per point grows.
BENCHMARK(BM_Punto_crea)->Arg(1000)->Arg(100000);

BENCHMARK_MAIN();
