// The 3D view of a terrain model of about two million triangles in a 1920 x 1080 view: one angle
// step (projection, depth order and full redraw) with the triangles drawn and with the shaded
// terrain, and one drag step (projection and the light redraw of a drag). Besides, the fit of
// the plan view of the same work.
#include "modelo_terreno.h"

#include "core/estado.h"
#include "platform/picture.h"
#include "work/en3d_estado.h"
#include "view/proyeccion_3d.h"
#include "work/vista.h"
#include "view/vista_3d.h"
#include "view/vista_3d_ordenes.h"
#include "view/extremos.h"
#include "view/extremos_pasadas.h"
#include "view/limites_3d.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

double segundos(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The model in the open 3D view: 0 its triangles drawn, 1 the shaded terrain.
void vista(int modo) {
    modelo_terreno::Aleatorio(1000000, 5000);
    qlm::Doc.NDibujos = 1;
    qlm::Doc.Dibujos.Redim(1);
    qlm::Doc.Dibujos[1].Tipo = qlm::tipos::Planta;
    qlm::Doc.Dibujos[1].Nombre = QStringLiteral("Terreno");
    qlm::Doc.Dibujo_Actual = 1;
    auto& f = qlm::W.Ver_Flags;
    f.Puntos_Ver() = 0;
    f.Polilineas_Ver = 0;
    f.Terreno.MDT_Ver = 1;
    if (modo == 1) qlm::Renderizado_comprueba(0, 0);
    qlm::Pic_Dibujo().Redimensiona(1920, 1080);
    qlm::Zoom_Todo();
    qlm::Dibuja_3D_activa(0);
}

void BM_Vista3D_Paso_De_Giro(benchmark::State& st) {
    vista(int(st.range(0)));
    std::vector<double> t;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        qlm::Dibuja3D(QStringLiteral("Z+"));
        t.push_back(segundos(t0));
    }
    st.SetLabel(st.range(0) == 0 ? "triangulos" : "sombreado");
    st.counters["mediana_s"] = mediana(t);
    st.counters["triangulos"] = qlm::W.NTri + 1;
}
BENCHMARK(BM_Vista3D_Paso_De_Giro)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_Vista3D_Paso_De_Arrastre(benchmark::State& st) {
    vista(int(st.range(0)));
    auto& e = qlm::En3D_Estado;
    e.Arrastre_Armado = -1;
    e.Xr0 = 500, e.Yr0 = 500;
    e.Rx0 = e.Rx, e.Ry0 = e.Ry, e.Rz0 = e.Rz;
    qlm::Vista.Redibujo_Duracion = 0;
    std::vector<double> t;
    float x = 500;
    for (auto _ : st) {
        x += 10;
        const auto t0 = std::chrono::steady_clock::now();
        e.Arrastrando = -1;
        qlm::En3D_Arrastre(x, 500);
        t.push_back(segundos(t0));
        qlm::Vista.Redibujo_Duracion = 0;
    }
    st.SetLabel(st.range(0) == 0 ? "triangulos" : "sombreado");
    st.counters["mediana_s"] = mediana(t);
}
BENCHMARK(BM_Vista3D_Paso_De_Arrastre)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(7);

// The box of the model's corners, worked out as the view opens and at every fit in it.
void BM_Vista3D_Limites(benchmark::State& st) {
    vista(0);
    for (auto _ : st) qlm::Limites_Calcula();
    st.counters["triangulos"] = qlm::W.NTri + 1;
}
BENCHMARK(BM_Vista3D_Limites)->Unit(benchmark::kMillisecond)->Iterations(7);

// The plan's fit of the same work (points and triangles shown): range 0 worked out afresh each time
// (as the first fit after opening a work), 1 taken as kept while nothing changed (a zoom to all),
// 2 afresh on one thread.
void BM_Ajuste_Planta(benchmark::State& st) {
    modelo_terreno::Aleatorio(1000000, 5000);
    auto& f = qlm::W.Ver_Flags;
    f.Puntos_Ver() = 1;
    f.Terreno.MDT_Ver = 1;
    qlm::MaximosyMinimos(-1);
    const size_t hilos = qlm::Extremos_Hilos_Desde;
    if (st.range(0) == 2) qlm::Extremos_Hilos_Desde = size_t(-1);
    for (auto _ : st) {
        if (st.range(0) != 1) qlm::Extremos_Suelta_Copias();
        qlm::MaximosyMinimos(-1);
    }
    qlm::Extremos_Hilos_Desde = hilos;
    st.SetLabel(st.range(0) == 0 ? "nuevo" : st.range(0) == 1 ? "guardado" : "un hilo");
}
BENCHMARK(BM_Ajuste_Planta)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv) {
    // Settings go to a folder of the run's own, not the user's; no window is shown.
    QTemporaryDir ajustes;
    qputenv("QUILOMA_CONFIG_DIR", ajustes.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
