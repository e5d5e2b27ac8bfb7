// Terrain display at a million points: contours of a 2,000,000-triangle model at 20 levels, the
// full redraw of that model (outlines, shaded fills, hypsometric bands, traced contours) into a
// 1920 × 1080 picture with the whole model in view, and automatic labels on 10,000 contour lines;
// and, fresh and warm, the contours of 8,000,000 triangles.
#include "work/constructores.h"
#include "fresco_caliente.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "terrain/curvado_motor.h"
#include "terrain/curvas_ordenes.h"
#include "terrain/curvas_rotulos.h"
#include "view/terreno_vista.h"
#include "view/gdi.h"
#include "view/pinta_bandas.h"
#include "view/pinta_curvado.h"
#include "view/pinta_curvado_capas.h"
#include "view/pinta_mdt.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace qlm;

namespace {

// A rolling terrain on an n × n grid 1 m apart (2 (n - 1)² triangles), heights 0 to 100 m, the
// grid's points jittered so that no two triangles are alike.
void Modelo_Rejilla(int n) {
    static int hecho = 0;
    if (hecho == n) return;
    hecho = n;
    Estado_Reiniciar();
    auto& w = W;
    w.NPuntos = n * n;
    for (auto* a : {&w.PtoX, &w.PtoY, &w.PtoZ}) a->Redim(w.NPuntos);
    auto X = w.PtoX.Datos_Escritura(), Y = w.PtoY.Datos_Escritura(), Z = w.PtoZ.Datos_Escritura();
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const size_t k = size_t(j) * n + size_t(i) + 1;
            X[k] = i + 0.3 * std::sin(j * 1.7 + i * 0.3);
            Y[k] = j + 0.3 * std::cos(i * 1.3 + j * 0.7);
            Z[k] = 50 + 25 * std::sin(i / 90.0) * std::cos(j / 70.0) + 20 * std::sin((i + j) / 150.0) +
                   3 * std::sin(i / 9.0) * std::sin(j / 11.0);
        }
    w.NTri = 2 * (n - 1) * (n - 1) - 1;
    for (auto* a : {&w.Tri1, &w.Tri2, &w.Tri3}) a->Redim(w.NTri);
    auto A = w.Tri1.Datos_Escritura(), B = w.Tri2.Datos_Escritura(), C = w.Tri3.Datos_Escritura();
    size_t t = 0;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const int32_t a = j * n + i + 1;
            A[t] = a, B[t] = a + 1, C[t] = a + n + 1, ++t;
            A[t] = a, B[t] = a + n + 1, C[t] = a + n, ++t;
        }
    auto& v = w.Vista_Estado;
    v.Escala = 1000.0 / 1080.0;                 // the whole model in 1080 pixels
    v.X0 = -200;
    v.Y0 = 0;
    v.Alto_Pantalla = 1080;
    v.K = 1;
    v.Extremos_Hechos = -1;
    auto& f = w.Ver_Flags.Terreno;
    f.Equidistancia_Finas = 5;                  // 20 levels over the 100 m
    f.Equidistancia_Maestras = 25;
}

void Modelo_2M() { Modelo_Rejilla(1001); }

Modelo_Curvado modelo() {
    const Trabajo& w = W;
    return {w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), w.Tri1.Datos(), w.Tri2.Datos(), w.Tri3.Datos(), w.NTri};
}

} // namespace

static void BM_Curvado_2M_Triangulos_20_Niveles(benchmark::State& st) {
    Modelo_2M();
    size_t lineas = 0, vertices = 0;
    for (auto _ : st) {
        const auto l = Curvado_Calcula(modelo(), 5, 25);
        lineas = l.size();
        vertices = 0;
        for (const auto& c : l) vertices += c.Vertices.size();
        benchmark::DoNotOptimize(l.data());
    }
    st.counters["lineas"] = double(lineas);
    st.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_Curvado_2M_Triangulos_20_Niveles)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same lines brought up to date after a point that a line passes by is raised by 3 m: the
// lines around it traced again and put in order among the others (lineas_rehechas), against the
// whole run above.
static void BM_Curvado_2M_Actualiza_Un_Punto(benchmark::State& st) {
    Modelo_2M();
    std::vector<Traza_Curvado> trazas;
    for (auto& l : Curvado_Calcula(modelo(), 5, 25)) trazas.push_back({l.Nivel, std::move(l.Triangulos)});
    auto& w = W;
    const auto& junto = trazas[trazas.size() / 2].Triangulos;
    const int32_t p = std::as_const(w).Tri1[junto[junto.size() / 2]];
    const double z = std::as_const(w).PtoZ[p];
    w.PtoZ[p] = z + 3;
    const std::vector<int32_t> cambiados{p};
    size_t rehechas = 0, total = 0;
    for (auto _ : st) {
        Curvado_Cambio c;
        if (!Curvado_Actualiza(modelo(), 5, 25, cambiados, trazas, c)) return st.SkipWithError("not updated");
        rehechas = c.Nuevas.size();
        total = c.Orden.size();
        benchmark::DoNotOptimize(c.Orden.data());
    }
    w.PtoZ[p] = z;
    st.counters["lineas"] = double(total);
    st.counters["lineas_rehechas"] = double(rehechas);
}
BENCHMARK(BM_Curvado_2M_Actualiza_Un_Punto)->Unit(benchmark::kMillisecond)->MinTime(2);

// Each redraw paints into a cleared picture; `modo` picks the painter.
static void redibujo(benchmark::State& st, int modo) {
    Modelo_2M();
    auto& f = W.Ver_Flags.Terreno;
    Picture pic(1920, 1080);
    for (auto _ : st) {
        pic.Cls();
        f = Bloque_Terreno{};
        f.Equidistancia_Finas = 5;
        f.Equidistancia_Maestras = 25;
        f.MDT_Ver = 1;
        Terreno_Vista.Sombreado_MDT = 0;
        switch (modo) {
        case 0: Dibuja_Triangulos2(pic, 0); break;
        case 1:
            f.MDT_Metodo = 4;
            Terreno_Vista.Sombreado_MDT = -1;
            Dibuja_Triangulos(pic, 0);
            break;
        case 2:
            f.Curvas_Ver = 1;
            f.MDT_Coloreado = 2;
            Dibujo_Curvado_Color1(pic, 0);
            break;
        default: Curvado_Directo_Dibuja(pic, 0); break;
        }
        benchmark::DoNotOptimize(pic.Imagen().bits());
    }
}
static void BM_Redibujo_2M_Lados(benchmark::State& st) { redibujo(st, 0); }
static void BM_Redibujo_2M_Sombreado(benchmark::State& st) { redibujo(st, 1); }
static void BM_Redibujo_2M_Bandas(benchmark::State& st) { redibujo(st, 2); }
static void BM_Redibujo_2M_Curvas_Trazadas(benchmark::State& st) { redibujo(st, 3); }
BENCHMARK(BM_Redibujo_2M_Lados)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Redibujo_2M_Sombreado)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Redibujo_2M_Bandas)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Redibujo_2M_Curvas_Trazadas)->Unit(benchmark::kMillisecond)->MinTime(2);

// The stored lines of the same model at every metre (masters every five) drawn whole over the
// picture, as a redraw draws them: range(0) 0 on one thread, 1 in runs on threads; range(1) 1 the
// lines coloured by height (the height range worked out each time), 0 in one colour over the bands.
static void BM_Redibujo_2M_Curvas_Guardadas(benchmark::State& st) {
    Modelo_2M();
    auto& w = W;
    Curvado_A_Datos(Curvado_Calcula(modelo(), 1, 5), w.Curvado_Datos);
    auto& f = w.Ver_Flags.Terreno;
    Picture pic(1920, 1080);
    const int64_t antes = mdt::Curvas_Hilos_Desde;
    if (st.range(0) == 0) mdt::Curvas_Hilos_Desde = INT64_MAX;
    for (auto _ : st) {
        pic.Cls();
        f = Bloque_Terreno{};
        f.Equidistancia_Finas = 1;
        f.Equidistancia_Maestras = 5;
        f.Curvas_Ver = 1;
        f.Curvas_Metodo = 2;
        f.MDT_Coloreado = st.range(1) == 1 ? 0 : 2;
        Curvado_Dibuja_Lineas(pic);
        benchmark::DoNotOptimize(pic.Imagen().bits());
    }
    mdt::Curvas_Hilos_Desde = antes;
    st.counters["lineas"] = double(w.Curvado_Datos.NCurvas);
    st.counters["vertices"] = double(Terreno_Vista.NVertices_Mostrados);
    w.Curvado_Datos = Curvado_Datos{};
}
BENCHMARK(BM_Redibujo_2M_Curvas_Guardadas)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(1);

// Zoomed in on a tenth of the model: only the triangles near the picture are visited (the grid
// of triangle boxes is built once, at the first redraw).
static void BM_Redibujo_2M_Lados_Acercado(benchmark::State& st) {
    Modelo_2M();
    auto& v = W.Vista_Estado;
    const auto vista = v;
    v.Escala = 0.05;
    v.X0 = 400, v.Y0 = 400;
    v.XMin = 0, v.XMax = 1000, v.YMin = 0, v.YMax = 1000;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    Picture pic(1920, 1080);
    Dibuja_Triangulos2(pic, 0);
    for (auto _ : st) {
        pic.Cls();
        Dibuja_Triangulos2(pic, 0);
        benchmark::DoNotOptimize(pic.Imagen().bits());
    }
    v = vista;
}
BENCHMARK(BM_Redibujo_2M_Lados_Acercado)->Unit(benchmark::kMillisecond);

// 10,000 contour lines of 60 vertices each (rings and open lines): their places, texts and label
// texts as automatic labelling makes them.
static void BM_Etiquetas_10000_Curvas(benchmark::State& st) {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("Etiquetas"), -1, 0, 0);
    std::vector<std::vector<Vertice_3D>> lineas(10000);
    for (size_t i = 0; i < lineas.size(); ++i)
        for (int k = 0; k <= 60; ++k) {
            const double r = 40 + double(i % 37), a = k * 0.1 + double(i);
            lineas[i].push_back({1000.0 * double(i % 100) + r * std::cos(a), 1000.0 * double(i / 100) + r * std::sin(a), 100.0 + double(i % 50)});
        }
    const double altura = 2, equidistancia = 50;
    size_t rotulos = 0;
    for (auto _ : st) {
        W.NTex = 0;
        W.Texto_Datos.Redim(0);
        rotulos = 0;
        for (const auto& l : lineas) {
            const QString t = Etiqueta_Texto(l[1].Z, 2);
            const double w = Texto_Ancho_GDI(t, altura, QStringLiteral("Arial"));
            for (const Lugar_Rotulo& p : Rotulos_Automaticos(l, 60, w, altura, equidistancia)) {
                Crea_Texto_Curvado(t, p.X, p.Y, p.Azimut - 100, altura, 1, 0, QStringLiteral("Arial"), 0);
                ++rotulos;
            }
        }
    }
    st.counters["rotulos"] = double(rotulos);
}
BENCHMARK(BM_Etiquetas_10000_Curvas)->Unit(benchmark::kMillisecond)->MinTime(1);

// The contours of 8,000,000 triangles (a 2001 × 2001 grid), fresh and warm.
double curvas_8M() {
    const auto l = Curvado_Calcula(modelo(), 5, 25);
    benchmark::DoNotOptimize(l.data());
    return 0;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int rc = 0;
    if (fresco::Main(argc, argv, {{"curvas_8M_triangulos", "", [] { Modelo_Rejilla(2001); }, curvas_8M}}, {}, rc))
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
