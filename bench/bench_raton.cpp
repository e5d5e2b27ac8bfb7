// One mouse move of a pending two-point command over a large drawing: snap to the nearest
// point, rubber line and cross-hair, with 1,000,000 points and 10,000 polylines.
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "commands/raton.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/estado.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Lays out a grid of points with short polylines, starts a command and gives it its first click,
// so that each timed mouse move finds it waiting for the second point. The set-up runs outside the
// timed loop.
void obra_grande() {
    using namespace qlm;
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("0"), -1, 0, 0);
    const int32_t n = 1000000;
    Ptos_Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        W.PtoX[i] = double(i % 1000) * 2.0;
        W.PtoY[i] = double(i / 1000) * 2.0;
        W.PtoCapa[i] = 1;
    }
    // Each polyline joins two neighbouring points; the last uses 999,901 and 999,902, still within
    // the million.
    for (int32_t p = 0; p < 10000; ++p) Pol_crea_2_Vertices(p * 100 + 1, p * 100 + 2, 1);
    auto& v = W.Vista_Estado;
    v.Escala = 0.5;
    v.X0 = 0;
    v.Y0 = 0;
    v.K = 1;
    v.Alto_Pantalla = 1000;
    v.Ancho_Pantalla = 1000;
    W.Ver_Flags.Puntos_Ver() = 1;
    Captura.Cercano_Activo = -1;
    // The command has to be started before the button release, which is then taken as its first
    // point.
    Ejecuta_Orden(QStringLiteral("2315"));
    Raton_Sube(1, 0, 500, 500);
}

void BM_Raton_Mueve(benchmark::State& st) {
    obra_grande();
    double x = 100;
    for (auto _ : st) {
        // Sweeps from 103 up to 901 in steps of 3, then jumps back to 100.
        x = x > 900 ? 100 : x + 3;
        qlm::Raton_Mueve(0, 0, x, 400);
        benchmark::DoNotOptimize(qlm::Inter.Pto_Bajo_Cursor);
    }
}
BENCHMARK(BM_Raton_Mueve)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
