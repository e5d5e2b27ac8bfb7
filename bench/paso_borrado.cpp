// One point deleted from a survey of 1,000,000 points and about 2,000,000 triangles through an
// undo step, and the step taken back: the point arrays closed up (opened) and every corner
// renumbered where the arrays are. The points lie on a grid numbered in a random order, as a
// survey's numbers bear no relation to where its triangles' slots fall; numbers are texts.
#include "core/estado.h"
#include "view/sel_elimina.h"
#include "work/deshacer_paso.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

using namespace qlm;

namespace {

Trabajo obra(int32_t lado) {
    Trabajo t;
    const int32_t n = lado * lado;
    t.NPuntos = n;
    t.PtoX.Redim(n), t.PtoY.Redim(n), t.PtoZ.Redim(n), t.PtoNum.Redim(n), t.PtoCod.Redim(n), t.PtoTxt.Redim(n);
    t.PtoCapa.Redim(n);
    std::vector<int32_t> numero(static_cast<size_t>(n));
    std::iota(numero.begin(), numero.end(), 1);
    std::shuffle(numero.begin(), numero.end(), std::mt19937(1));
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = numero[size_t(k)];
        t.PtoX[i] = k % lado, t.PtoY[i] = k / lado, t.PtoZ[i] = 100 + (k % 7);
        t.PtoNum.Pon(i, QString::number(i));
        t.PtoCapa[i] = 1;
    }
    const int32_t nt = 2 * (lado - 1) * (lado - 1);
    t.Tri1.Redim(nt - 1), t.Tri2.Redim(nt - 1), t.Tri3.Redim(nt - 1);
    int32_t s = 0;
    for (int32_t f = 0; f + 1 < lado; ++f)
        for (int32_t c = 0; c + 1 < lado; ++c) {
            const auto p = [&](int32_t ff, int32_t cc) { return numero[size_t(ff * lado + cc)]; };
            t.Tri1[s] = p(f, c), t.Tri2[s] = p(f + 1, c), t.Tri3[s] = p(f, c + 1), ++s;
            t.Tri1[s] = p(f, c + 1), t.Tri2[s] = p(f + 1, c), t.Tri3[s] = p(f + 1, c + 1), ++s;
        }
    t.NTri = nt - 1;
    return t;
}

// Forward and back in each iteration: borra_s the delete, repone_s its undo (medians), and the
// quickest of each. PASO_HILOS_DESDE sets from how many elements threads are taken.
void BM_Paso_Borra_Un_Punto(benchmark::State& st) {
    if (const char* h = std::getenv("PASO_HILOS_DESDE")) Paso_Hilos_Desde = std::strtoull(h, nullptr, 10);
    Trabajo w = obra(1000);
    Paso_Puntos p;
    if (!Paso_De_Borrado(w, {w.NPuntos / 2}, p)) return st.SkipWithError("no step");
    std::vector<double> ida, vuelta;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        Paso_Aplica(p, w, true);
        auto t1 = std::chrono::steady_clock::now();
        Paso_Aplica(p, w, false);
        auto t2 = std::chrono::steady_clock::now();
        ida.push_back(std::chrono::duration<double>(t1 - t0).count());
        vuelta.push_back(std::chrono::duration<double>(t2 - t1).count());
    }
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    st.counters["borra_s"] = mediana(ida);
    st.counters["repone_s"] = mediana(vuelta);
    // The quickest of each, nearest to what it costs on a machine with cores to spare.
    st.counters["borra_min_s"] = *std::min_element(ida.begin(), ida.end());
    st.counters["repone_min_s"] = *std::min_element(vuelta.begin(), vuelta.end());
}
BENCHMARK(BM_Paso_Borra_Un_Punto)->Unit(benchmark::kMillisecond)->Iterations(60);

// The polylines after one point of the middle is deleted, 50,000 of them through ten points each:
// range 0 through ten points numbered one after another (a breakline as surveyed, half of them
// past the point), 1 through ten neighbours of the grid (numbered at random, nearly all past it).
// The polylines' array is shared with a copy taken before, as the undo record shares it.
void BM_Polilineas_Sin_Un_Punto(benchmark::State& st) {
    Trabajo w = obra(1000);
    const int32_t n = w.NPuntos, lado = 1000, npol = 50000;
    std::mt19937 azar(3);
    std::uniform_int_distribution<int32_t> inicio(1, n - 10);
    std::vector<int32_t> numero(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) numero[size_t((int64_t(w.PtoY[i]) * lado + int64_t(w.PtoX[i])))] = i;
    w.NPol = npol;
    w.Poli_Datos.Redim(npol);
    for (int32_t p = 1; p <= npol; ++p) {
        Poli_Datos& d = w.Poli_Datos[p];
        d.NVertices = 10;
        d.Vertices.Redim(10);
        const int32_t a = inicio(azar);
        for (int32_t j = 1; j <= 10; ++j)
            d.Vertices[j] = st.range(0) == 0 ? a + j - 1 : numero[size_t((a / lado) * lado + std::min(lado - 10, a % lado) + j - 1)];
        d.Capa = 1;
    }
    const std::vector<int32_t> borra{n / 2};
    std::vector<double> v;
    for (auto _ : st) {
        Trabajo c = w;
        c.NPuntos = n - 1;
        const auto t0 = std::chrono::steady_clock::now();
        Sel_Polilineas_Sin_Puntos(c, borra, n);
        v.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (c.NPol != npol) return st.SkipWithError("a polyline went");
        st.SetIterationTime(v.back());
    }
    std::sort(v.begin(), v.end());
    st.counters["mediana_s"] = v[v.size() / 2];
}
BENCHMARK(BM_Polilineas_Sin_Un_Punto)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
