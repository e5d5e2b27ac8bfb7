// The full redraw of a large plan into a 1920 × 1080 picture (points with symbols and no labels,
// a terrain model, polylines), and the zoom and pan steps that redraw it.
#include "core/estado.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

void plano(int32_t puntos, int32_t triangulos, int32_t polilineas) {
    using namespace qlm;
    Estado_Reiniciar();
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujo_Actual = 1;
    auto& w = W;
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> u(0, 10000);
    w.NPuntos = puntos;
    w.PtoNum.Redim(puntos); w.PtoX.Redim(puntos); w.PtoY.Redim(puntos); w.PtoZ.Redim(puntos);
    w.PtoCod.Redim(puntos); w.PtoTxt.Redim(puntos); w.PtoCapa.Redim(puntos);
    for (int32_t i = 1; i <= puntos; ++i) {
        w.PtoX[i] = u(azar);
        w.PtoY[i] = u(azar);
        w.PtoZ[i] = u(azar) / 100;
        w.PtoCapa[i] = 1;
    }
    w.NCapas = 1;
    w.Capa_Datos.Redim(1);
    w.Capa_Datos[1].Activa = -1;
    w.Capa_Datos[1].Color = 65535;
    w.CapaActual = 1;
    w.NTri = triangulos - 1;
    w.Tri1.Redim(triangulos - 1); w.Tri2.Redim(triangulos - 1); w.Tri3.Redim(triangulos - 1);
    std::uniform_int_distribution<int32_t> k(1, puntos - 2);
    for (int32_t t = 0; t < triangulos; ++t) {
        const int32_t a = k(azar);
        w.Tri1[t] = a; w.Tri2[t] = a + 1; w.Tri3[t] = a + 2;
    }
    w.NPol = polilineas;
    w.Poli_Datos.Redim(polilineas);
    for (int32_t p = 1; p <= polilineas; ++p) {
        auto& pol = w.Poli_Datos[p];
        pol.NVertices = 10;
        pol.Vertices.Redim(10);
        for (int j = 1; j <= 10; ++j) pol.Vertices[j] = k(azar);
        pol.Capa = 1;
    }
    auto& f = w.Ver_Flags;
    f.Puntos_Ver() = 1;
    f.Polilineas_Ver = 1;
    f.Terreno.MDT_Ver = 1;
    f.Rotulo_Pixeles() = 3;
    w.Vista_Estado.K = 1;
    Pic_Dibujo().Redimensiona(1920, 1080);
    Vista_Refresca();
}

void BM_Dibuja(benchmark::State& st) {
    plano(int32_t(st.range(0)), 200000, 5000);
    for (auto _ : st) qlm::Dibuja(0, 0);
}
BENCHMARK(BM_Dibuja)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same points and polylines over the colour bands of a model of a few large triangles, where
// every line and symbol lies on its halo: what the halos cost beside the plain redraw.
void BM_Dibuja_Bandas(benchmark::State& st) {
    plano(int32_t(st.range(0)), 4, 5000);
    auto& t = qlm::W.Ver_Flags.Terreno;
    t.MDT_Ver = 0;
    t.Curvas_Ver = 1;
    t.MDT_Coloreado = 1;
    for (auto _ : st) qlm::Dibuja(0, 0);
}
BENCHMARK(BM_Dibuja_Bandas)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Zoom_Rueda(benchmark::State& st) {
    plano(100000, 200000, 5000);
    int i = 0;
    for (auto _ : st) qlm::Zoom_por(960, 540, (i++ & 1) ? 2 : 1);
}
BENCHMARK(BM_Zoom_Rueda)->Unit(benchmark::kMillisecond);

void BM_Paneo(benchmark::State& st) {
    plano(100000, 200000, 5000);
    int i = 0;
    for (auto _ : st) qlm::Dibujar((i++ & 1) ? 3 : 4);
}
BENCHMARK(BM_Paneo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
