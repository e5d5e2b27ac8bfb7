// Painting large drawings: points with number and height labels, texts, block instances, on a
// 1000 x 700 picture with everything in view.
#include "core/constructores.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "view/pintores.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace qlm;

namespace {
void Obra_Base() {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("A"), -1, RGB(255, 0, 0), 0);
    auto& v = W.Vista_Estado;
    v.X0 = 0;
    v.Y0 = 0;
    v.Escala = 1;
    v.Alto_Pantalla = 700;
    v.K = 1;
    v.Extremos_Hechos = -1;
}
} // namespace

static void BM_Puntos_Rotulados(benchmark::State& st) {
    Obra_Base();
    for (int64_t i = 0; i < st.range(0); ++i)
        Ptos_crea_uno_NXYZC(QString(), double((i * 7919) % 1000), double((i * 104729) % 700), 100 + i % 50, QString(), 1);
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 1;
    W.Ver_Flags.Rotulo_Pixeles() = 2;
    W.Ver_Flags.Entidades[13] = 1;         // labels
    W.Ver_Flags.Entidades[5] = 1;          // number
    W.Ver_Flags.Entidades[7] = 1;          // height
    Picture pic(1000, 700);
    for (auto _ : st) {
        pic.Cls();
        Dibuja_Puntos1(pic, 0);
        benchmark::DoNotOptimize(pic.Imagen().bits());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_Puntos_Rotulados)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
