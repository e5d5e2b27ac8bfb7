// The pickers on a large drawing: point snap on 1,000,000 points and the polyline pick on 10,000
// polylines, each through its grid (built once, then kept while the arrays are not written).
#include "commands/busca_polilinea.h"
#include "commands/busca_triangulo.h"
#include "view/sel_elimina.h"
#include "commands/sel_ventana.h"
#include "work/seleccion_estado.h"
#include "model/captura_punto.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/estado.h"

#include <benchmark/benchmark.h>
#include <random>

using namespace qlm;

namespace {

// Resets the global work and fills it with a repeatable drawing, since the generator has a fixed
// seed. Polyline p takes points 10(p-1)+1 to 10p as its vertices, so npuntos must be at least 10
// times npol.
void dibujo(int32_t npuntos, int32_t npol) {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("C1"), -1, 255, 0);
    auto& v = W.Vista_Estado;
    v.Escala = 1, v.X0 = 0, v.Y0 = 0, v.Ancho_Pantalla = 1000, v.Alto_Pantalla = 1000, v.K = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    Captura.Cercano_Activo = -1;
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(0, 100000);
    Ptos_Redim(npuntos);
    std::uniform_real_distribution<double> paso(-20, 20);
    // Points in short walks, as survey points along features lie near each other.
    for (int32_t i = 1; i <= npuntos; ++i) {
        // Every tenth point, starting with 1, lands anywhere in the 100 km square; the next nine
        // each step at most 20 from the one before. Point 1 starts a walk, so element 0 is never
        // read.
        if (i % 10 == 1) W.PtoX[i] = u(g), W.PtoY[i] = u(g);
        else W.PtoX[i] = W.PtoX[i - 1] + paso(g), W.PtoY[i] = W.PtoY[i - 1] + paso(g);
        W.PtoCapa[i] = 1;
    }
    W.Poli_Datos.Redim(npol);
    W.NPol = npol;
    for (int32_t p = 1; p <= npol; ++p) {
        auto& pol = W.Poli_Datos[p];
        pol.NVertices = 10;
        pol.Capa = 1;
        pol.Vertices.Redim(10);
        // Polyline 3 has base 20 and vertices 21 to 30, which is exactly one walk, so its segments
        // stay short.
        const int32_t base = (p - 1) * 10;
        for (int k = 1; k <= 10; ++k) pol.Vertices[k] = base + k;
    }
}

void BM_Pto_Cercano_1M(benchmark::State& st) {
    dibujo(1000000, 0);
    std::mt19937 g(2);
    std::uniform_real_distribution<double> u(0, 100000);
    QString lista;
    // Done before the loop so that the cost of building is not counted in the timed searches.
    Pto_Cercano(1, 1, lista, 0); // builds the grid
    for (auto _ : st) benchmark::DoNotOptimize(Pto_Cercano(u(g), u(g), lista, 0));
}
BENCHMARK(BM_Pto_Cercano_1M)->Unit(benchmark::kMicrosecond);

void BM_Polilinea_cercana_10k(benchmark::State& st) {
    dibujo(200000, 10000);
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, 100000);
    int32_t pol = 0, seg = 0;
    Polilinea_cercana(1, 1, pol, seg); // builds the grid
    for (auto _ : st) {
        Polilinea_cercana(u(g), u(g), pol, seg);
        benchmark::DoNotOptimize(pol);
    }
}
BENCHMARK(BM_Polilinea_cercana_10k)->Unit(benchmark::kMicrosecond);

// A regular grid of 1000 x 1000 points cut into 2,000,000 triangles.
void malla() {
    // Called for the layer, view and flags; the random coordinates are then overwritten, point i
    // going to column (i-1) % 1000 and row (i-1) / 1000.
    dibujo(1000000, 0);
    const int32_t lado = 1000;
    for (int32_t i = 1; i <= 1000000; ++i) W.PtoX[i] = double((i - 1) % lado), W.PtoY[i] = double((i - 1) / lado);
    const int32_t nt = 2 * (lado - 1) * (lado - 1);
    // Triangles count from 0, unlike points, so the arrays are sized by their last index, nt - 1,
    // and NTri holds that index too. Here nt is 2 × 999 × 999 = 1,996,002.
    W.Tri1.Redim(nt - 1), W.Tri2.Redim(nt - 1), W.Tri3.Redim(nt - 1);
    int32_t t = 0;
    for (int32_t f = 0; f < lado - 1; ++f)
        for (int32_t c = 0; c < lado - 1; ++c) {
            // The corners of one square: for f = 0 and c = 0 they are 1, 2, 1001 and 1002, giving
            // triangles 1-2-1002 and 1-1002-1001, which share the diagonal.
            const int32_t a = f * lado + c + 1, b = a + 1, d = a + lado, e = d + 1;
            W.Tri1[t] = a, W.Tri2[t] = b, W.Tri3[t] = e, ++t;
            W.Tri1[t] = a, W.Tri2[t] = e, W.Tri3[t] = d, ++t;
        }
    W.NTri = nt - 1;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
}

void BM_Tri_Cercano_2M(benchmark::State& st) {
    malla();
    std::mt19937 g(4);
    // The mesh spans 0 to 999 on both axes, so every query falls inside it.
    std::uniform_real_distribution<double> u(0, 998);
    Tri_Cercano(1, 1, -1, 0, 0); // builds the grid
    for (auto _ : st) {
        Tri_Cercano(u(g), u(g), -1, 0, 0);
        benchmark::DoNotOptimize(Captura.Tri_Senalado);
    }
}
BENCHMARK(BM_Tri_Cercano_2M)->Unit(benchmark::kMicrosecond);

void BM_Sel_Ventana_1M(benchmark::State& st) {
    dibujo(1000000, 10000);
    for (auto _ : st) {
        Sel_Anula();
        // The window covers 40,000 × 40,000 of the 100,000 square, about 16% of the area.
        Inter.Ventana_Sel_X1 = 20000, Inter.Ventana_Sel_Y1 = 20000, Inter.Ventana_Sel_X2 = 60000, Inter.Ventana_Sel_Y2 = 60000;
        Sel_Ventana(QString());
        benchmark::DoNotOptimize(Seleccion.NSelPto);
    }
}
BENCHMARK(BM_Sel_Ventana_1M)->Unit(benchmark::kMillisecond);

void BM_Sel_elimina_100k_de_1M(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        // Deleting changes the drawing, so each pass rebuilds it with the clock paused.
        dibujo(1000000, 10000);
        auto& s = Seleccion;
        s.SelPto.Redim(100000);
        s.NSelPto = 100000;
        // Selects points 10, 20 and so on to 1,000,000; the first 10,000 of these are also the
        // last vertices of the polylines.
        for (int32_t k = 1; k <= 100000; ++k) s.SelPto[k] = k * 10;
        st.ResumeTiming();
        Sel_elimina(1, 0, 0, 0);
        benchmark::DoNotOptimize(W.NPuntos);
    }
}
BENCHMARK(BM_Sel_elimina_100k_de_1M)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
