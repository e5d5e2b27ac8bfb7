// Merging one drawing into another: the cost should grow linearly with the content appended.
#include "work/sumar_dibujo.h"

#include <benchmark/benchmark.h>

namespace {

// A drawing of n points, n/10 polylines of 10 vertices and about 2n triangles.
qlm::Dibujo dibujo(int32_t n) {
    qlm::Dibujo d;
    auto& p = d.Puntos;
    p.NPuntos = n;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(n);
    p.PtoNum.Redim(n), p.PtoCod.Redim(n), p.PtoTxt.Redim(n), p.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) p.PtoX[i] = i, p.PtoY[i] = i % 97, p.PtoCapa[i] = 1;
    d.Capas.NCapas = 1;
    d.Capas.Capa_Datos.Redim(1);
    const int32_t np = n / 10;
    d.Polilineas.NPol = np;
    d.Polilineas.Poli_Datos.Redim(np);
    for (int32_t k = 1; k <= np; ++k) {
        auto& pol = d.Polilineas.Poli_Datos[k];
        pol.NVertices = 10;
        pol.Vertices.Redim(10);
        // Polyline k takes the ten points after those of the previous one: k = 2 uses 11 to 20. As
        // np is n / 10 rounded down, no index goes past n.
        for (int32_t v = 1; v <= 10; ++v) pol.Vertices[v] = (k - 1) * 10 + v;
        pol.Capa = 1;
    }
    const int32_t nt = 2 * n;
    // Triangles count from 0 and NTri is the last index, not the count, hence the inclusive loop
    // below: n = 10,000 gives 20,001 of them.
    d.Triangulos.NTri = nt;
    for (auto* t : {&d.Triangulos.Tri1, &d.Triangulos.Tri2, &d.Triangulos.Tri3}) t->Redim(nt);
    for (int32_t k = 0; k <= nt; ++k) d.Triangulos.Tri1[k] = 1 + k % n;
    return d;
}

void BM_Sumar_Contenido(benchmark::State& st) {
    const qlm::Dibujo origen = dibujo(int32_t(st.range(0)));
    const qlm::Dibujo destino = dibujo(int32_t(st.range(0)));
    for (auto _ : st) {
        // Merging appends to its target, so each pass needs a new copy; reusing one would make the
        // drawing grow from pass to pass. The copy is part of the measured time.
        qlm::Dibujo d = destino;
        qlm::Sumar_Contenido(d, origen, true, 0);
        benchmark::DoNotOptimize(d.Puntos.NPuntos);
    }
    // Counts the points appended, so a linear cost shows as a similar rate at both sizes.
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_Sumar_Contenido)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
