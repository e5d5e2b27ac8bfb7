// Terrain model tools at survey sizes: the grid mesh of 1 m over a model of a square kilometre
// (aim: under 1 s, the whole command without its dialog: nodes, the new drawing, its points and
// triangles in painting order), and the edge list of a model of 2,000,000 triangles (aim: under
// 0.3 s).
#include "modelo_terreno.h"

#include "terrain/malla.h"
#include "terrain/mdt_rectas.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Malla_1m_1km2(benchmark::State& st) {
    int64_t nodos = 0, triangulos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        modelo_terreno::Aleatorio(int(st.range(0)), 1000);
        qlm::Doc.NDibujos = 1;
        qlm::Doc.Dibujos.Redim(1);
        qlm::Doc.Dibujos[1].Tipo = QStringLiteral("PLANTA");
        qlm::Doc.Dibujo_Actual = 1;
        st.ResumeTiming();
        int16_t cancela = 0;
        qlm::Malla(1, cancela);
        nodos = qlm::W.NPuntos, triangulos = qlm::W.NTri + 1;
    }
    st.counters["nodos"] = double(nodos);
    st.counters["triangulos"] = double(triangulos);
}
BENCHMARK(BM_Malla_1m_1km2)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Rectas_2M_Triangulos(benchmark::State& st) {
    modelo_terreno::Aleatorio(1000000, 1000);
    int32_t n = 0;
    for (auto _ : st) {
        qlm::Arreglo<int32_t> a, b;
        qlm::MDT_Rectas_Optimizadas(n, a, b);
    }
    st.counters["triangulos"] = double(qlm::W.NTri + 1);
    st.counters["aristas"] = double(n);
}
BENCHMARK(BM_Rectas_2M_Triangulos)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
