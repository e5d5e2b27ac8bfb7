// The cross sections of a 10 km road axis, one every 10 m (1,001 sections, 30 m to each side),
// over a terrain model of 2,000,000 triangles: the whole run, from the kept stations to the
// section drawings in the work (goal: under 2 s). The terrain goes to the builder once; the cost
// per section is the walk of its line through the builder's edge index. The first run after the
// model is built is also measured fresh and warm.
#include "fresco_caliente.h"
#include "modelo_terreno.h"

#include "core/estado.h"
#include "platform/dialogos.h"
#include "road/eje_estado.h"
#include "road/transversales_eje.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// An axis running north-east across the model, stations every 10 m of chainage.
void eje_10km() {
    auto& st = qlm::Eje_Estado;
    st.Eje_Ajustes.Intervalo = 10;
    st.Eje_Ajustes.Ancho_Izq = 30;
    st.Eje_Ajustes.Ancho_Drc = 30;
    auto& t = st.Tabla_Estaciones;
    t.N = 1001;
    t.Fila.Redim(t.N);
    const double c = std::sqrt(0.5);
    for (int32_t i = 1; i <= t.N; ++i) {
        qlm::Estacion_Eje& s = t.Fila[i];
        s.PK = 10.0 * (i - 1);
        s.X = 1400 + s.PK * c, s.Y = 1400 + s.PK * c;
        s.Azimut = 50 - 200;
        s.X_Izq = s.X - c, s.Y_Izq = s.Y + c;
        s.X_Dcha = s.X + c, s.Y_Dcha = s.Y - c;
    }
    st.PK_Final = t.Fila[t.N].PK;
}

// The model's plan as the one drawing of the work; messages answered by the script, so that
// nothing waits for a click.
void obra() {
    qlm::Dialogos_Guion_Instala();
    qlm::Doc.NDibujos = 1;
    qlm::Doc.Dibujos.Redim(1);
    qlm::Doc.Dibujos[1].Tipo = QStringLiteral("PLANTA");
    qlm::Doc.Dibujo_Actual = 1;
}

void BM_Secciones_Eje_10km(benchmark::State& st) {
    modelo_terreno::Aleatorio(1'000'000, 10'000);
    obra();
    eje_10km();
    int16_t cancelado = 0;
    qlm::Clo_Perf_Transversales(cancelado);   // the builder takes the model once
    for (auto _ : st) {
        qlm::Clo_Perf_Transversales(cancelado);
        benchmark::DoNotOptimize(qlm::Doc.NDibujos);
    }
    st.counters["triangulos"] = qlm::W.NTri;
    st.counters["secciones"] = qlm::Doc.NDibujos - 1;
}
BENCHMARK(BM_Secciones_Eje_10km)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same run with the model handed over in it, as the first run of a session does.
void BM_Secciones_Eje_10km_Primera(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        modelo_terreno::Aleatorio(1'000'000, 10'000);
        obra();
        eje_10km();
        st.ResumeTiming();
        int16_t cancelado = 0;
        qlm::Clo_Perf_Transversales(cancelado);
        benchmark::DoNotOptimize(qlm::Doc.NDibujos);
    }
}
BENCHMARK(BM_Secciones_Eje_10km_Primera)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// The first run of the sections after the model is built, fresh and warm (the model built anew
// before each run).
void modelo_eje() {
    modelo_terreno::Aleatorio(1'000'000, 10'000);
    obra();
    eje_10km();
}

double secciones_primera() {
    int16_t cancelado = 0;
    qlm::Clo_Perf_Transversales(cancelado);
    benchmark::DoNotOptimize(qlm::Doc.NDibujos);
    return 0;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir ajustes;
    qputenv("QUILOMA_CONFIG_DIR", ajustes.path().toUtf8());
    QApplication app(argc, argv);
    int rc = 0;
    if (fresco::Main(argc, argv, {{"secciones_1001_primera", "", modelo_eje, secciones_primera, modelo_eje}}, {}, rc))
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
