// The spatial indexes on the layouts a road surveyor meets, each the same points over the same
// area: a 2 km square (compacto), with one point 300 km off (un_punto_lejano), with its last tenth
// moved 300 km east (segundo_sitio_10), its east half moved 50 km north-east (dos_sitios_ne), or
// cut in strips laid end to end as a 10 km corridor 400 m wide running east or north-east. Each
// should cost about what the compact square costs: the pickers' point grid (candidates a pick, the
// picks themselves), the shape commands' look-ups of a point at a place, and the model from
// polyline sides.
#include "modelo_terreno.h"

#include "model/puntos_busca.h"
#include "terrain/mdt_de_polilineas.h"
#include "work/sel_indices.h"
#include "core/estado.h"
#include "work/constructores.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

using namespace qlm;

namespace {

constexpr double Lado = 2000;
// The corridors' width: a road corridor of a surveyed model (a few dozen points across).
constexpr double Ancho = 400;
enum Disposicion { Compacto, Un_Punto_Lejano, Segundo_Sitio_10, Dos_Sitios_NE, Corredor_E, Corredor_NE };

// Where the layout puts a point (u, v) of the square.
void coloca(int d, double u, double v, double& x, double& y) {
    x = u, y = v;
    if (d == Segundo_Sitio_10 && u >= 0.9 * Lado) x += 300000;
    if (d == Dos_Sitios_NE && u >= 0.5 * Lado) x += 35355, y += 35355;
    if (d == Corredor_E || d == Corredor_NE) {
        const double franja = std::floor(v / Ancho), largo = franja * Lado + u, ancho = v - franja * Ancho;
        const double g = d == Corredor_NE ? std::atan(1.0) : 0, c = std::cos(g), s = std::sin(g);
        x = largo * c - ancho * s, y = largo * s + ancho * c;
    }
}

// n points of the layout in the work (and one far point for un_punto_lejano).
void levantamiento(int d, int32_t n) {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("C1"), -1, 255, 0);
    const int32_t total = n + (d == Un_Punto_Lejano);
    Ptos_Redim(total);
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(0, Lado);
    for (int32_t i = 1; i <= n; ++i) {
        const double a = u(g), b = u(g);
        coloca(d, a, b, W.PtoX[i], W.PtoY[i]);
        W.PtoZ[i] = 600, W.PtoCapa[i] = 1;
    }
    if (d == Un_Punto_Lejano) W.PtoX[total] = 212132, W.PtoY[total] = 212132, W.PtoZ[total] = 600, W.PtoCapa[total] = 1;
}

// The pickers' point grid over 200,000 points: 20,000 picks (a metre across) at points of the
// survey.
void BM_Picks(benchmark::State& st) {
    levantamiento(int(st.range(0)), 200000);
    Rejilla_Cajas r;
    Rejilla_De_Puntos(r, W.PtoX.Datos(), W.PtoY.Datos(), W.NPuntos);
    std::vector<int32_t> ids;
    double candidatos = 0, consultas = 0;
    for (auto _ : st) {
        std::mt19937 g(2);
        for (int32_t k = 0; k < 20000; ++k) {
            const int32_t p = 1 + int32_t(g() % 200000);
            const double x = W.PtoX[p] + 0.3, y = W.PtoY[p] - 0.2;
            if (r.Consulta(x - 0.5, y - 0.5, x + 0.5, y + 0.5, ids)) candidatos += double(ids.size());
            ++consultas;
        }
    }
    st.counters["candidatos_por_pick"] = candidatos / consultas;
}

// The build of that grid.
void BM_Construye(benchmark::State& st) {
    levantamiento(int(st.range(0)), 200000);
    size_t niveles = 0, memoria = 0;
    for (auto _ : st) {
        Rejilla_Cajas r;
        Rejilla_De_Puntos(r, W.PtoX.Datos(), W.PtoY.Datos(), W.NPuntos);
        benchmark::DoNotOptimize(r.Vacia());
        niveles = r.Niveles(), memoria = r.Memoria();
    }
    st.counters["niveles"] = double(niveles);
    st.counters["bytes"] = double(memoria);
}

// 20,000 look-ups of a point at a place, as the shape commands make them (half at a point).
void BM_Busca_XY(benchmark::State& st) {
    levantamiento(int(st.range(0)), 200000);
    for (auto _ : st) {
        std::mt19937 g(4);
        Busca_XY_Activo busca;
        int32_t hallados = 0;
        for (int k = 0; k < 20000; ++k) {
            const int32_t p = 1 + int32_t(g() % 200000);
            hallados += busca(W.PtoX[p] + (k % 2 ? 0 : 0.25), W.PtoY[p]) > 0;
        }
        benchmark::DoNotOptimize(hallados);
    }
}

// The model from the sides of a model of 20,000 points of the layout (about 60,000 lines).
void BM_MDT_De_Lineas(benchmark::State& st) {
    const int32_t np = 20000;
    levantamiento(int(st.range(0)), np);
    // The model straight from the core, the points in centimetres for it (a tenth of a millimetre
    // would pass 32 bits 300 km off).
    modelo_terreno::Triangula(100);
    const auto [a, b, X, Y] = modelo_terreno::Lados_Del_Modelo();
    size_t hechos = 0;
    for (auto _ : st) {
        bool parado = false;
        hechos = Triangulos_De_Lineas(a, b, X, Y, [](int32_t) { return false; }, parado).size();
    }
    st.counters["lineas"] = double(a.size());
    st.counters["triangulos"] = double(hechos);
}

#define DISPOSICIONES ->Arg(Compacto)->Arg(Un_Punto_Lejano)->Arg(Segundo_Sitio_10)->Arg(Dos_Sitios_NE)->Arg(Corredor_E)->Arg(Corredor_NE)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Picks) DISPOSICIONES;
BENCHMARK(BM_Construye) DISPOSICIONES;
BENCHMARK(BM_Busca_XY) DISPOSICIONES;
BENCHMARK(BM_MDT_De_Lineas) DISPOSICIONES->Iterations(1);

} // namespace

BENCHMARK_MAIN();
