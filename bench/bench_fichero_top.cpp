// Reading and writing a large work (1,000,000 points, 2,000,000 triangles, 10,000 polylines)
// through the native-file codec, and the undo snapshot of it. The allocator is set as the program
// sets it at start-up (QLM_ASIGNADOR=sistema keeps the system's defaults, for comparison).
#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/fichero_top.h"
#include "fresco_caliente.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

qlm::Documento& obra_grande() {
    static qlm::Documento doc = [] {
        qlm::Documento d;
        d.NDibujos = 1;
        d.Dibujo_Actual = 1;
        d.Dibujos.Redim(1);
        qlm::Dibujo& p = d.Dibujos[1];
        p.Tipo = QStringLiteral("PLANTA");
        p.Nombre = QStringLiteral("Grande");
        const int32_t n = 1000000;
        auto& pt = p.Puntos;
        pt.NPuntos = n;
        pt.PtoNum.Redim(n); pt.PtoX.Redim(n); pt.PtoY.Redim(n); pt.PtoZ.Redim(n);
        pt.PtoCod.Redim(n); pt.PtoTxt.Redim(n); pt.PtoCapa.Redim(n);
        for (int32_t i = 1; i <= n; ++i) {
            pt.PtoNum[i] = QString::number(i);
            pt.PtoX[i] = 400000.0 + i * 0.37;
            pt.PtoY[i] = 4400000.0 + i * 0.11;
            pt.PtoZ[i] = 600.0 + (i % 1000) * 0.01;
            pt.PtoCapa[i] = 1;
            if (i % 10 == 0) pt.PtoCod[i] = QStringLiteral("BORDE");
        }
        const int32_t nt = 2000000;
        auto& t = p.Triangulos;
        t.NTri = nt - 1;
        t.Tri1.Redim(nt - 1); t.Tri2.Redim(nt - 1); t.Tri3.Redim(nt - 1);
        for (int32_t i = 0; i < nt; ++i) {
            t.Tri1[i] = 1 + i % n;
            t.Tri2[i] = 1 + (i + 1) % n;
            t.Tri3[i] = 1 + (i + 2) % n;
        }
        auto& pl = p.Polilineas;
        pl.NPol = 10000;
        pl.Poli_Datos.Redim(10000);
        for (int32_t i = 1; i <= 10000; ++i) {
            qlm::Poli_Datos& q = pl.Poli_Datos[i];
            q.NVertices = 20;
            q.Vertices.Redim(20);
            for (int32_t k = 1; k <= 20; ++k) q.Vertices[k] = 1 + (i * 20 + k) % n;
            q.Capa = 1;
        }
        return d;
    }();
    return doc;
}

void BM_Top_Escribe(benchmark::State& st) {
    const qlm::Documento& d = obra_grande();
    QString error;
    qsizetype bytes = 0;
    for (auto _ : st) {
        QByteArray b;
        qlm::Top_Escribe(d, b, error);
        bytes = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    st.SetBytesProcessed(st.iterations() * bytes);
}
BENCHMARK(BM_Top_Escribe)->Unit(benchmark::kMillisecond);

// Straight to a file through the atomic writer (a 4 MB buffer, not the whole file in memory).
void BM_Top_Fichero_Guarda(benchmark::State& st) {
    const qlm::Documento& d = obra_grande();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("grande.top"));
    QString error;
    for (auto _ : st) benchmark::DoNotOptimize(qlm::Top_Fichero_Guarda(ruta, d, error));
    st.SetBytesProcessed(st.iterations() * QFileInfo(ruta).size());
}
BENCHMARK(BM_Top_Fichero_Guarda)->Unit(benchmark::kMillisecond);

void BM_Top_Lee(benchmark::State& st) {
    QByteArray b;
    QString error;
    qlm::Top_Escribe(obra_grande(), b, error);
    for (auto _ : st) {
        qlm::Top_Lectura r = qlm::Top_Lee(b.constData(), b.size());
        benchmark::DoNotOptimize(r.ok);
    }
    st.SetBytesProcessed(st.iterations() * b.size());
}
BENCHMARK(BM_Top_Lee)->Unit(benchmark::kMillisecond);

// The undo pack of the large work once it is unpacked: arrays are shared, not copied.
void BM_Instantanea(benchmark::State& st) {
    qlm::Doc = obra_grande();
    int16_t q = -1;
    qlm::Quiloma_Lee1(q);
    for (auto _ : st) benchmark::DoNotOptimize(qlm::Quiloma_Haz_rapido());
}
BENCHMARK(BM_Instantanea)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does first thing: without it the reader's arrays come in small pages handed
    // back to the system at each free, and the figure is that of the page faults.
    fresco::Asignador();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
