// Profiles on large works: the quick profile of a 1 km line over a terrain model of 2,000,000
// triangles, once per mouse move (goal: under 2 ms, window picture included), beside CGAL's walk
// along the same segment; and the band table of a 10 km terrain line at 1 m (goal: under 100 ms).
#include "view/interaccion.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "oraculo_cgal.h"
#include "road/guitarra.h"
#include "road/perfil_mdt.h"
#include "road/perfil_ordenes.h"
#include "road/perfiles_estado.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr int Lado = 1000;               // points per side: 1001² points, 2,000,000 triangles
constexpr double Paso = 10;              // metres between points

double altura(double x, double y) { return 500 + 20 * std::sin(x / 300) + 15 * std::cos(y / 170); }

// The working arrays of a regular model of 2,000,000 triangles, jittered a little.
void modelo() {
    qlm::Estado_Reiniciar();
    qlm::Capa_Anade("Terreno", -1, 0, 0);
    const int n = (Lado + 1) * (Lado + 1);
    qlm::Ptos_Redim(n);
    std::mt19937 g(3);
    std::uniform_real_distribution<double> j(-2, 2);
    for (int r = 0, i = 1; r <= Lado; ++r)
        for (int c = 0; c <= Lado; ++c, ++i) {
            const double x = c * Paso + j(g), y = r * Paso + j(g);
            qlm::W.PtoX[i] = x;
            qlm::W.PtoY[i] = y;
            qlm::W.PtoZ[i] = altura(x, y);
            qlm::W.PtoCapa[i] = 1;
        }
    const int32_t nt = 2 * Lado * Lado;
    auto& w = qlm::W;
    w.NTri = nt;
    w.Tri1.Redim(nt), w.Tri2.Redim(nt), w.Tri3.Redim(nt);
    auto p = [](int r, int c) { return r * (Lado + 1) + c + 1; };
    int32_t t = 0;
    for (int r = 0; r < Lado; ++r)
        for (int c = 0; c < Lado; ++c) {
            ++t, w.Tri1[t] = p(r, c), w.Tri2[t] = p(r, c + 1), w.Tri3[t] = p(r + 1, c + 1);
            ++t, w.Tri1[t] = p(r, c), w.Tri2[t] = p(r + 1, c + 1), w.Tri3[t] = p(r + 1, c);
        }
}

// The whole quick profile of a mouse move: solids, the builder's cut, the window's picture.
void BM_Perfil_Rapido_Movimiento(benchmark::State& st) {
    modelo();
    qlm::Perfil_mete_MDT(0);               // the model goes to the builder once per command
    auto& I = qlm::Inter;
    I.Pto1_X = 3000, I.Pto1_Y = 4000;
    int k = 0;
    for (auto _ : st) {
        // Each move a new second point about 1 km away.
        const double a = 0.001 * (k++ % 1000);
        I.Pto2_X = 3000 + 1000 * std::cos(a), I.Pto2_Y = 4000 + 1000 * std::sin(a);
        qlm::Perfil_Rapido_Dibuja();
        benchmark::DoNotOptimize(qlm::Perfiles.Perfil_Actual.NPerfil);
    }
    st.counters["puntos"] = qlm::Perfiles.Perfil_Actual.NPerfil;
}
BENCHMARK(BM_Perfil_Rapido_Movimiento)->Unit(benchmark::kMillisecond);

// The cut alone, and CGAL's walk along the same segments over its own Delaunay triangulation of
// the same points: the peer of the cut.
void BM_Corte_1km(benchmark::State& st) {
    modelo();
    qlm::Perfil_mete_MDT(0);
    const auto& m = qlm::Perfiles_Motor().Modelo();
    int k = 0;
    for (auto _ : st) {
        const double a = 0.001 * (k++ % 1000);
        benchmark::DoNotOptimize(m.Corta(3000, 4000, 3000 + 1000 * std::cos(a), 4000 + 1000 * std::sin(a)).size());
    }
}
BENCHMARK(BM_Corte_1km)->Unit(benchmark::kMicrosecond);

void BM_Corte_1km_CGAL(benchmark::State& st) {
    modelo();
    qlm::Perfil_mete_MDT(0);
    const auto& m = qlm::Perfiles_Motor().Modelo();
    std::vector<double> px, py;
    for (int32_t i = 1; i <= qlm::W.NPuntos; ++i) px.push_back(qlm::W.PtoX[i]), py.push_back(qlm::W.PtoY[i]);
    const oraculo::Delaunay_Cgal dt(px, py);
    struct Punto {
        double x, y;
    };
    auto segmento = [](int k) {
        const double a = 0.001 * (k % 1000);
        return std::pair{Punto{3000, 4000}, Punto{3000 + 1000 * std::cos(a), 4000 + 1000 * std::sin(a)}};
    };
    // Every face the segment crosses, as CGAL's walk finds them.
    auto camina = [&](const Punto& p, const Punto& q) { return dt.Caras_Del_Camino(p.x, p.y, q.x, q.y); };
    int k = 0;
    for (auto _ : st) {
        const auto [p, q] = segmento(k++);
        benchmark::DoNotOptimize(camina(p, q));
    }
    // The same segments through the builder's cut: the ratio of the two.
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) {
        const auto [p, q] = segmento(i);
        benchmark::DoNotOptimize(m.Corta(p.x, p.y, q.x, q.y).size());
    }
    const auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) {
        const auto [p, q] = segmento(i);
        benchmark::DoNotOptimize(camina(p, q));
    }
    const auto t2 = std::chrono::steady_clock::now();
    const double propio = std::chrono::duration<double>(t1 - t0).count(), cgal = std::chrono::duration<double>(t2 - t1).count();
    st.counters["corte_entre_cgal"] = propio / cgal;
}
BENCHMARK(BM_Corte_1km_CGAL)->Unit(benchmark::kMicrosecond);

// The band table of a 10 km terrain line with a vertex every 10 m, a column every metre.
void BM_Guitarra_10km(benchmark::State& st) {
    qlm::Estado_Reiniciar();
    for (const char* c : {"Terreno", "Rasante", "Etiquetas"}) qlm::Capa_Anade(c, -1, 255, 0);
    const int n = 1001;
    qlm::Ptos_Redim(n);
    qlm::Arreglo<int32_t> v;
    v.Redim(n);
    for (int i = 1; i <= n; ++i) {
        qlm::W.PtoX[i] = (i - 1) * 10.0;
        qlm::W.PtoY[i] = altura(i * 10.0, 0);
        qlm::W.PtoCapa[i] = 1;
        v[i] = i;
    }
    qlm::Crea_Pol_Capa(n, v);
    const qlm::Trabajo limpio = qlm::W;
    for (auto _ : st) {
        st.PauseTiming();
        qlm::W = limpio;
        st.ResumeTiming();
        double Z0 = 450, H = 1, E = 5, S = 1;
        qlm::Guitarra_Terreno(1, Z0, H, E, S, 2, 0, 0);
        benchmark::DoNotOptimize(qlm::W.NTex);
    }
    st.counters["textos"] = qlm::W.NTex;
}
BENCHMARK(BM_Guitarra_10km)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
