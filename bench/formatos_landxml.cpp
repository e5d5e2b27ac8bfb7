// LandXML of a surface of a million faces: written from the drawing and read back. And the read
// of an alignment among whose elements stand 10,000, 30,000 or 60,000 the reader does not take,
// each of a kind of its own (/1) or all of one kind (/0), in files of the same size.
#include "core/estado.h"
#include "exchange/landxml.h"

#include <benchmark/benchmark.h>

namespace {

// A grid of n x n points and its 2 (n - 1)^2 triangles.
void rejilla(int n) {
    qlm::Trabajo& w = qlm::W;
    const int p = n * n;
    w.NPuntos = p;
    w.PtoNum.Redim(p), w.PtoX.Redim(p), w.PtoY.Redim(p), w.PtoZ.Redim(p), w.PtoCod.Redim(p), w.PtoTxt.Redim(p), w.PtoCapa.Redim(p);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int k = i * n + j + 1;
            w.PtoX[k] = 400000 + j * 2.5, w.PtoY[k] = 4400000 + i * 2.5, w.PtoZ[k] = 600 + (i * 7 + j * 3) % 50 * 0.1;
        }
    const int t = 2 * (n - 1) * (n - 1);
    w.NTri = t - 1;
    w.Tri1.Redim(t - 1), w.Tri2.Redim(t - 1), w.Tri3.Redim(t - 1);
    int c = 0;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            const int a = i * n + j + 1;
            w.Tri1[c] = a, w.Tri2[c] = a + 1, w.Tri3[c] = a + n + 1, ++c;
            w.Tri1[c] = a, w.Tri2[c] = a + n + 1, w.Tri3[c] = a + n, ++c;
        }
}

void BM_LandXML_Escribe(benchmark::State& st) {
    rejilla(int(st.range(0)));
    for (auto _ : st) benchmark::DoNotOptimize(qlm::LandXML_Escribe(qlm::W, QStringLiteral("s"), {}).size());
    st.counters["caras"] = double(qlm::W.NTri + 1);
}

void BM_LandXML_Lee(benchmark::State& st) {
    rejilla(int(st.range(0)));
    const QByteArray b = qlm::LandXML_Escribe(qlm::W, QStringLiteral("s"), {});
    for (auto _ : st) benchmark::DoNotOptimize(qlm::LandXML_Lee(b).Caras.size());
    st.counters["caras"] = double(qlm::W.NTri + 1);
    st.SetBytesProcessed(st.iterations() * b.size());
}

// An alignment of two straights with n elements between them that no axis takes, of n kinds or
// of one.
QByteArray no_leidos(int n, bool distintos) {
    QByteArray b = "<?xml version=\"1.0\"?>\n<LandXML><Alignments><Alignment name=\"Eje\"><CoordGeom>\n"
                   "<Line><Start>0 0</Start><End>0 100</End></Line>\n";
    for (int k = 0; k < n; ++k) {
        const QByteArray tipo = "Tipo_" + QByteArray::number(distintos ? k : 0).rightJustified(6, '0');
        b += "<" + tipo + "><Start>0 0</Start></" + tipo + ">\n";
    }
    return b + "<Line><Start>0 100</Start><End>0 200</End></Line>\n</CoordGeom></Alignment></Alignments></LandXML>\n";
}

void BM_LandXML_Lee_No_Leidos(benchmark::State& st) {
    const QByteArray b = no_leidos(int(st.range(0)), st.range(1) != 0);
    size_t tipos = 0;
    for (auto _ : st) {
        const qlm::LandXML_Lectura l = qlm::LandXML_Lee(b);
        tipos = l.Alineaciones.empty() ? 0 : l.Alineaciones.front().Omitidos.size();
    }
    st.counters["tipos"] = double(tipos);
    st.counters["bytes"] = double(b.size());
}

} // namespace

// 708 x 708 points give 1,000,000 faces.
BENCHMARK(BM_LandXML_Escribe)->Arg(708)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LandXML_Lee)->Arg(708)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LandXML_Lee_No_Leidos)->ArgsProduct({{10000, 30000, 60000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
