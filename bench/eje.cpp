// The road axis: computing a 10 km axis of 50 clothoid–arc–clothoid groups with stations every
// metre, and painting it again from its kept computation (all of it in view, and a 1 km stretch).
#include "work/constructores.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/picture.h"
#include "road/clo_pinta.h"
#include "view/eje_cache.h"
#include "kernels/eje_calculo.h"
#include "view/pinta_eje.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qlm;

namespace {

constexpr int Grupos = 50;
constexpr double Tramo = 196;              // leg length: 51 legs, about 10 km

// A zigzag of legs turning 30 gons left and right, each inner vertex with R 200 and L 40.
std::vector<std::array<double, 2>> vertices() {
    std::vector<std::array<double, 2>> v{{0, 0}};
    const double a = 15 * 3.141592654 / 200;
    for (int i = 0; i <= Grupos; ++i) {
        const double s = i % 2 ? -1 : 1;
        v.push_back({v.back()[0] + Tramo * std::cos(a), v.back()[1] + s * Tramo * std::sin(a)});
    }
    return v;
}

Eje_Entrada entrada_10km() {
    Eje_Entrada e;
    const auto v = vertices();
    for (size_t i = 0; i < v.size(); ++i)
        e.Vertices.push_back(Eje_Vertice{v[i][0], v[i][1], int32_t(i + 1),
                                         i == 0 || i + 1 == v.size() ? QString() : QStringLiteral("R=200 L=40")});
    e.Ajustes.Intervalo = 1;
    return e;
}

// The same axis as a polyline of the work, its view fitting `ancho` metres from the start.
void obra_10km(double ancho) {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("Eje"), -1, RGB(0, 255, 0), 0);
    const Eje_Entrada e = entrada_10km();
    Arreglo<int32_t> lista;
    lista.Redim(int32_t(e.Vertices.size()));
    for (size_t i = 0; i < e.Vertices.size(); ++i) {
        Ptos_crea_uno_NXYZC(QString(), e.Vertices[i].X, e.Vertices[i].Y, 0, e.Vertices[i].Codigo, 1);
        lista[int32_t(i) + 1] = W.NPuntos;
    }
    Pol_crea_de_Ptos(int32_t(e.Vertices.size()), lista, 1);
    W.Poli_Datos[W.NPol].Vertices[0] = -3001;
    Sesion.Eje_Actual = 1;
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Clotoide"), QStringLiteral("Intervalo"), 1);
    auto& v = W.Vista_Estado;
    v.X0 = -50;
    v.Escala = ancho / 1600;
    v.Y0 = -500 * v.Escala;
    v.Alto_Pantalla = 1000;
    v.K = 1;
    v.Extremos_Hechos = -1;
}

} // namespace

static void BM_Eje_Calcula_10km(benchmark::State& st) {
    const Eje_Entrada e = entrada_10km();
    int64_t estaciones = 0;
    for (auto _ : st) {
        const Eje_Resultado r = Eje_Calcula(e);
        estaciones = r.Estaciones.N;
        benchmark::DoNotOptimize(r.PK_Final);
    }
    st.counters["estaciones"] = double(estaciones);
}
BENCHMARK(BM_Eje_Calcula_10km)->Unit(benchmark::kMillisecond);

// A redraw of the axis polyline: its input checked against the kept computation, then painted.
static void BM_Eje_Repinta(benchmark::State& st) {
    obra_10km(double(st.range(0)));
    Picture pic(1600, 1000);
    Ejes_Al_Dia();
    const int64_t antes = Eje_Cache.Calculos;
    for (auto _ : st) {
        pic.Cls();
        Ejes_Al_Dia();
        Eje_Pinta_Poli(pic, 1);
        benchmark::DoNotOptimize(pic.Imagen().bits());
    }
    if (Eje_Cache.Calculos != antes) st.SkipWithError("the axis was computed again");
}
// The whole axis in view; a 1 km stretch (chainage labels too small to read); 300 m, where every
// metre's label is drawn.
BENCHMARK(BM_Eje_Repinta)->Arg(10500)->Arg(1000)->Arg(300)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    Ajustes_Reabre();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
