// The model from polyline sides and the slope arrows at survey sizes. The sides are the edges of
// a model of n random points (each edge a two-vertex line, so the search finds the model again);
// the search takes each line's neighbours from the lines at its ends, where a scan over all pairs
// and triples would grow with the cube of the lines. The arrows are computed for every triangle of
// a model, as a redraw of the whole slope map does before painting.
#include "modelo_terreno.h"

#include "view/flechas_pendiente.h"
#include "terrain/mdt_de_polilineas.h"
#include "terrain/mdt_rectas.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MDT_De_Lineas(benchmark::State& st) {
    modelo_terreno::Aleatorio(int(st.range(0)), 1000);
    const modelo_terreno::Lados l = modelo_terreno::Lados_Del_Modelo();
    size_t n = 0;
    for (auto _ : st) {
        bool parado = false;
        n = qlm::Triangulos_De_Lineas(l.a, l.b, l.X, l.Y, [](int32_t) { return false; }, parado).size();
    }
    st.counters["lineas"] = double(l.a.size());
    st.counters["triangulos"] = double(n);
    st.counters["modelo"] = double(qlm::W.NTri + 1);
}
BENCHMARK(BM_MDT_De_Lineas)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Flechas_Modelo(benchmark::State& st) {
    modelo_terreno::Aleatorio(int(st.range(0)), 1000);
    const auto& w = qlm::W;
    int64_t flechas = 0;
    for (auto _ : st) {
        flechas = 0;
        for (int32_t t = 0; t <= w.NTri; ++t) {
            const int32_t p[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
            qlm::Flecha_Pendiente f;
            flechas += qlm::Flecha_Pendiente_Calcula(w.PtoX[p[0]], w.PtoY[p[0]], w.PtoZ[p[0]], w.PtoX[p[1]], w.PtoY[p[1]],
                                                     w.PtoZ[p[1]], w.PtoX[p[2]], w.PtoY[p[2]], w.PtoZ[p[2]], 0.05, f);
        }
        benchmark::DoNotOptimize(flechas);
    }
    st.counters["triangulos"] = double(w.NTri + 1);
    st.counters["flechas"] = double(flechas);
}
BENCHMARK(BM_Flechas_Modelo)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
