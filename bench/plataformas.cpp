// A platform of 200 outline vertices (a 100 m circle at the ground's mean height) built on a
// terrain model of up to about 2,000,000 triangles: slopes to the ground every 10 m along the
// outline, the contact line, the isolated platform and its model, kept alone (the automatic
// variant) or set into the terrain (the modified terrain).
#include "modelo_terreno.h"

#include "work/empaquetado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "road/plataforma_ajustes.h"
#include "road/plataforma_construye.h"
#include "terrain/mdt_rectas.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>

namespace {

using namespace qlm;

// The terrain model with the platform's outline as polyline `outline` of its drawing.
int32_t terreno_con_contorno(int n) {
    modelo_terreno::Aleatorio(n, 3000);
    Arreglo<int32_t> v;
    v.Redim(201);
    for (int i = 0; i < 200; ++i) {
        const double a = 2 * M_PI * i / 200;
        Punto_crea(QString(), 1500 + 100 * std::cos(a), 1500 + 100 * std::sin(a), 115, QString(), 1);
        v[i + 1] = W.NPuntos;
    }
    v[201] = v[1];
    Crea_Pol_Capa(201, v);
    const int32_t outline = W.NPol;
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Terreno");
    Doc.Dibujo_Actual = 1;
    Quiloma_Haz();
    int32_t k = 0;
    Arreglo<int32_t> a, b;
    MDT_Rectas_Optimizadas(k, a, b);
    return outline;
}

// One platform built by `variante` on a terrain of st.range(0) points.
void mide(benchmark::State& st, Plataforma_Variante variante) {
    QTemporaryDir ajustes;
    qputenv("QUILOMA_CONFIG_DIR", ajustes.path().toUtf8());
    Ajustes_Reabre();
    Dialogos_Guion_Instala();
    const int32_t outline = terreno_con_contorno(int(st.range(0)));
    st.counters["triangulos"] = W.NTri;
    for (auto _ : st) {
        int32_t k = 1;
        benchmark::DoNotOptimize(Plataforma_Construye(variante, outline, k, 115, 1));
    }
}

// The isolated platform alone (the automatic variant). The goal is under half a second.
void BM_Plataforma_200_Vertices(benchmark::State& st) { mide(st, Plataforma_Variante::Automatica); }
BENCHMARK(BM_Plataforma_200_Vertices)->Arg(50000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same platform set into the terrain (the modified terrain): the terrain's own model is cut
// along the contact line, the platform merged in, repeated points removed and the contours drawn
// again, so this grows with the whole model.
void BM_Plataforma_En_Terreno(benchmark::State& st) { mide(st, Plataforma_Variante::Normal); }
BENCHMARK(BM_Plataforma_En_Terreno)->Arg(50000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
