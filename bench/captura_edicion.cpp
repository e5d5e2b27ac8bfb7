// The first point snap after a point edit on a million-point work with a two-million-triangle
// model (aim: under 2 ms): after moving a point, creating one and deleting one, the snap and the
// triangle under the cursor each answer from grids kept in step instead of rebuilt. The edit
// itself is not timed; `edicion_ms` says what it cost.
#include "model/captura_punto.h"
#include "view/indices_edicion.h"
#include "view/interaccion.h"
#include "view/sel_elimina.h"
#include "view/sel_estado.h"
#include "work/sel_indices.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "view/mdt_tocado.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

using namespace qlm;

namespace {

constexpr int32_t Lado = 1000;

// A lattice of 1000 x 1000 points 10 m apart (a little jittered) and its two triangles per cell.
void obra() {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("C1"), -1, 255, 0);
    auto& v = W.Vista_Estado;
    v.Escala = 1, v.X0 = 0, v.Y0 = 0, v.Ancho_Pantalla = 1000, v.Alto_Pantalla = 1000, v.K = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    Captura.Cercano_Activo = -1;
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(-2, 2);
    Ptos_Redim(Lado * Lado);
    for (int32_t i = 1; i <= Lado * Lado; ++i) {
        W.PtoX[i] = ((i - 1) % Lado) * 10.0 + u(g);
        W.PtoY[i] = ((i - 1) / Lado) * 10.0 + u(g);
        W.PtoCapa[i] = 1;
    }
    const int32_t nt = 2 * (Lado - 1) * (Lado - 1);
    W.Tri1.Redim(nt - 1), W.Tri2.Redim(nt - 1), W.Tri3.Redim(nt - 1);
    int32_t t = 0;
    for (int32_t f = 0; f < Lado - 1; ++f)
        for (int32_t c = 0; c < Lado - 1; ++c) {
            const int32_t a = f * Lado + c + 1;
            W.Tri1[t] = a, W.Tri2[t] = a + Lado, W.Tri3[t] = a + 1, ++t;
            W.Tri1[t] = a + 1, W.Tri2[t] = a + Lado, W.Tri3[t] = a + Lado + 1, ++t;
        }
    W.NTri = nt - 1;
}

double ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Argument: 0 a point moved, 1 a point created, 2 a point deleted.
void BM_Primera_Captura_Tras_Editar(benchmark::State& st) {
    obra();
    std::mt19937 g(2);
    std::uniform_real_distribution<double> u(100, 9800);
    QString lista;
    Pto_Cercano(1, 1, lista, 0); // the grids, built once
    MDT_tocado(15, 15, 0);
    const int32_t hechas = Indices.Puntos.construcciones + Indices.Triangulos.construcciones;
    double edicion = 0, captura = 0, triangulo = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const double x = u(g), y = u(g);
        auto t0 = std::chrono::steady_clock::now();
        if (st.range(0) == 0) {
            Punto_Coloca(int32_t(g() % uint32_t(W.NPuntos)) + 1, x, y);
        } else if (st.range(0) == 1) {
            Punto_crea(QString(), x, y, 0, QString(), 1);
        } else {
            Seleccion.NSelPto = 1;
            Seleccion.SelPto.Redim(1);
            Seleccion.SelPto[1] = int32_t(g() % uint32_t(W.NPuntos)) + 1;
            Sel_elimina(1, 0, 0, 0);
        }
        edicion += ms(t0);
        st.ResumeTiming();
        t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Pto_Cercano(x + 1, y + 1, lista, 0));
        captura += ms(t0);
        t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MDT_tocado(x + 3, y + 2, 0));
        triangulo += ms(t0);
    }
    const double it = double(st.iterations());
    st.SetLabel(st.range(0) == 0 ? "movido" : st.range(0) == 1 ? "creado" : "borrado");
    st.counters["captura_ms"] = captura / it;
    st.counters["triangulo_ms"] = triangulo / it;
    st.counters["edicion_ms"] = edicion / it;
    st.counters["reconstrucciones"] = Indices.Puntos.construcciones + Indices.Triangulos.construcciones - hechas;
}
BENCHMARK(BM_Primera_Captura_Tras_Editar)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
