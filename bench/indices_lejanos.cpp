// The spatial indexes on a survey with one point far away: 200,000 points in a 2 km square (and a
// cloud of 500,000), alone or with one point 300 km or 10,000 km off, diagonally. The argument is
// the far point's distance in km (0: none). Each index should cost about the same whichever: the
// pickers' point grid (its candidates and cells per pick, and the picks themselves), the shape
// commands' look-ups of a point at a place, and the model from polyline sides.
#include "modelo_terreno.h"

#include "model/captura_punto.h"
#include "model/puntos_busca.h"
#include "terrain/corte_terreno.h"
#include "terrain/mdt_de_polilineas.h"
#include "terrain/mdt_rectas.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "view/puntos_indice.h"
#include "work/constructores.h"
#include "work/sel_indices.h"
#include "core/estado.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

using namespace qlm;

namespace {

constexpr double Lado = 2000, X0 = 450000, Y0 = 4470000;

// n points in the square and, with lejos > 0, one more lejos km off to the north-east.
void levantamiento(int32_t n, double lejos) {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("C1"), -1, 255, 0);
    auto& v = W.Vista_Estado;
    v.Escala = 1, v.X0 = X0, v.Y0 = Y0, v.Ancho_Pantalla = 1000, v.Alto_Pantalla = 1000, v.K = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    Captura.Cercano_Activo = -1;
    const int32_t total = n + (lejos > 0 ? 1 : 0);
    Ptos_Redim(total);
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(0, Lado);
    for (int32_t i = 1; i <= n; ++i) W.PtoX[i] = X0 + u(g), W.PtoY[i] = Y0 + u(g), W.PtoZ[i] = 600, W.PtoCapa[i] = 1;
    if (lejos > 0) {
        const double d = lejos * 1000 / std::sqrt(2.0);
        W.PtoX[total] = X0 + Lado + d, W.PtoY[total] = Y0 + Lado + d, W.PtoZ[total] = 600, W.PtoCapa[total] = 1;
    }
}

// The pickers' point grid: a query of a pick's box (a metre across) at random places of the
// survey, counted.
void BM_Rejilla_Puntos(benchmark::State& st, int32_t n, int32_t picks) {
    levantamiento(n, double(st.range(0)));
    Rejilla_Cajas r;
    Rejilla_De_Puntos(r, W.PtoX.Datos(), W.PtoY.Datos(), W.NPuntos);
    std::vector<int32_t> ids;
    double candidatos = 0, celdas = 0, consultas = 0;
    for (auto _ : st) {
        std::mt19937 g(2);
        std::uniform_real_distribution<double> u(0, Lado);
        for (int32_t k = 0; k < picks; ++k) {
            const double x = X0 + u(g), y = Y0 + u(g);
            if (r.Consulta(x - 0.5, y - 0.5, x + 0.5, y + 0.5, ids)) candidatos += double(ids.size());
            celdas += double(r.Celdas_Consulta(x - 0.5, y - 0.5, x + 0.5, y + 0.5));
            ++consultas;
        }
    }
    st.counters["candidatos_por_pick"] = candidatos / consultas;
    st.counters["celdas_por_pick"] = celdas / consultas;
}
BENCHMARK_CAPTURE(BM_Rejilla_Puntos, levantamiento_20000_picks, 200000, 20000)
    ->Arg(0)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rejilla_Puntos, nube_2000_picks, 500000, 2000)
    ->Arg(0)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

// The build of the point grid of a million points (on as many threads as the machine lends).
void BM_Rejilla_Construye(benchmark::State& st) {
    levantamiento(1000000, double(st.range(0)));
    for (auto _ : st) {
        Rejilla_Cajas r;
        Rejilla_De_Puntos(r, W.PtoX.Datos(), W.PtoY.Datos(), W.NPuntos);
        st.counters["niveles"] = double(r.Niveles());
    }
}
BENCHMARK(BM_Rejilla_Construye)->Arg(0)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

// The snap to the nearest point through the window's own path (grid built beforehand), 2,000 picks.
void BM_Pto_Cercano(benchmark::State& st) {
    levantamiento(500000, double(st.range(0)));
    QString lista;
    Pto_Cercano(X0 + 1, Y0 + 1, lista, 0); // builds the grid
    for (auto _ : st) {
        std::mt19937 g(3);
        std::uniform_real_distribution<double> u(0, Lado);
        for (int k = 0; k < 2000; ++k) benchmark::DoNotOptimize(Pto_Cercano(X0 + u(g), Y0 + u(g), lista, 0));
    }
}
BENCHMARK(BM_Pto_Cercano)->Arg(0)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

// 20,000 look-ups of a point at a place, as the shape commands make them (half at a point).
void BM_Busca_XY(benchmark::State& st) {
    levantamiento(200000, double(st.range(0)));
    for (auto _ : st) {
        std::mt19937 g(4);
        std::uniform_real_distribution<double> u(0, Lado);
        Busca_XY_Activo busca;
        int32_t hallados = 0;
        for (int k = 0; k < 20000; ++k) {
            const int32_t p = 1 + int32_t(g() % 200000);
            hallados += busca(k % 2 ? W.PtoX[p] : X0 + u(g), k % 2 ? W.PtoY[p] : Y0 + u(g)) > 0;
        }
        benchmark::DoNotOptimize(hallados);
    }
}
BENCHMARK(BM_Busca_XY)->Arg(0)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

// The model from the sides of a model of 20,000 points (about 60,000 lines), with the far point
// joined to two neighbouring points of the survey by three lines.
void BM_MDT_De_Lineas_Lejos(benchmark::State& st) {
    modelo_terreno::Aleatorio(20000, Lado);
    auto [a, b, X, Y] = modelo_terreno::Lados_Del_Modelo();
    if (const double lejos = double(st.range(0)); lejos > 0) {
        const double d = lejos * 1000 / std::sqrt(2.0);
        const int32_t f = int32_t(X.size());
        X.push_back(Lado + d), Y.push_back(Lado + d);
        a.push_back(a[0]), b.push_back(f);
        a.push_back(b[0]), b.push_back(f);
    }
    size_t n = 0;
    for (auto _ : st) {
        bool parado = false;
        n = Triangulos_De_Lineas(a, b, X, Y, [](int32_t) { return false; }, parado).size();
    }
    st.counters["lineas"] = double(a.size());
    st.counters["triangulos"] = double(n);
    // The emptiness test's look-ups: a triangle's box (10 m) at random places of the survey.
    const detalle_lineas::Extremos e(a, b, X, Y);
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(0, Lado - 10);
    double celdas = 0, puntos = 0;
    for (int k = 0; k < 20000; ++k) {
        const double x = u(g), y = u(g);
        celdas += double(e.celdas.Celdas_Visitadas(x, y, x + 10, y + 10)) / 20000;
        e.celdas.Visita(x, y, x + 10, y + 10, [&](int32_t) { puntos += 1.0 / 20000; });
    }
    st.counters["celdas_por_consulta"] = celdas;
    st.counters["candidatos_por_consulta"] = puntos;
}
BENCHMARK(BM_MDT_De_Lineas_Lejos)->Arg(0)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Profile cuts of 50 m through a model of 141 x 141 points over the square (two triangles a
// cell), with the far point joined to the top row and the right column by a fan of triangles.
void BM_Corte_Lejos(benchmark::State& st) {
    const int n = 140;
    const double s = Lado / n;
    Arreglo<double> X, Y, Z;
    const int32_t np = (n + 1) * (n + 1) + 1;
    X.Redim(np), Y.Redim(np), Z.Redim(np);
    auto p = [&](int i, int j) { return 1 + j * (n + 1) + i; };
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) X[p(i, j)] = i * s, Y[p(i, j)] = j * s, Z[p(i, j)] = 600 + i * 0.01;
    const double d = double(st.range(0)) * 1000 / std::sqrt(2.0);
    X[np] = Lado + d, Y[np] = Lado + d, Z[np] = 600;
    std::vector<std::array<int32_t, 3>> t;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) t.push_back({p(i, j), p(i + 1, j), p(i + 1, j + 1)}), t.push_back({p(i, j), p(i + 1, j + 1), p(i, j + 1)});
    if (d > 0)
        for (int k = 0; k < n; ++k) t.push_back({p(k, n), p(k + 1, n), np}), t.push_back({p(n, k), np, p(n, k + 1)});
    Arreglo<int32_t> T1, T2, T3;
    const int32_t nt = int32_t(t.size());
    T1.Redim(nt - 1), T2.Redim(nt - 1), T3.Redim(nt - 1);
    for (int32_t k = 0; k < nt; ++k) T1[k] = t[size_t(k)][0], T2[k] = t[size_t(k)][1], T3[k] = t[size_t(k)][2];
    Modelo_Corte m;
    m.Carga_Triangulos(d > 0 ? np : np - 1, X, Y, Z, nt - 1, T1, T2, T3);
    size_t puntos = 0;
    for (auto _ : st) {
        std::mt19937 g(7);
        std::uniform_real_distribution<double> u(0, Lado - 50);
        for (int k = 0; k < 2000; ++k) {
            const double x = u(g), y = u(g);
            puntos += m.Corta(x, y, x + 40, y + 30).size();
        }
    }
    st.counters["puntos"] = double(puntos);
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, Lado - 50);
    double celdas = 0, triangulos = 0;
    for (int k = 0; k < 2000; ++k) {
        const double x = u(g), y = u(g);
        const auto c = m.Coste(x, y, x + 40, y + 30);
        celdas += double(c.celdas) / 2000, triangulos += double(c.triangulos) / 2000;
    }
    st.counters["celdas_por_corte"] = celdas;
    st.counters["triangulos_por_corte"] = triangulos;
}
BENCHMARK(BM_Corte_Lejos)->Arg(0)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
