// Command 1424 on a LandXML alignment of 130 elements (straights, clothoid groups whose two halves
// differ, arcs that touch), whole and damaged: /0 intact, /1 one element's End at (-1, -1), /2 a
// Center and an End at 1e-320, /3 three damaged elements. The damaged files should take about
// as long as the intact one: a damaged element is left out of the axis, and the deviation
// measured after the import grows with the elements, not with how far a damaged coordinate throws
// them. /4 two straights in a row whose shared corner is at (-1, -1), with no length to show it:
// each spans thousands of kilometres, more than any road's element, so both are left out as well.
// /5 the same corner 900 km out, short of that limit: the axis keeps the detour, and its stations
// (at most 100,000) bound its computation and drawing. /6 a straight in the middle whose two ends
// are thrown 4,539 km away, 452 km apart (no length to contradict them): it lies far from both
// its neighbours, so it is left out too. And files of many alignments thousands of kilometres
// long (below).
#include "commands/despachador.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "work/constructores.h"

#include "../tests/formatos/ejes_largos_landxml.h"
#include "../tests/formatos/escritor_landxml.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>

namespace {

QByteArray fichero(int dano) {
    qlm::prueba::Escritor_LandXML e;
    for (int k = 0; k < 13; ++k) {
        const int s = k % 2 ? 1 : -1;
        e.recta(150);
        e.espiral(60, 0, 543.8, s);
        e.arco(543.8, 120, s);
        e.espiral(60.05, 543.8, 0, s);
        e.recta(100);
        e.arco(500, 60, -s);
        e.arco(867, 80, -s);
        e.arco(23645.455, 90, s);
        e.arco(300, 40, s);
        e.recta(80);
    }
    QString t = e.texto;
    // The damage: the End, or the Center and the End, of elements in the middle.
    const auto dana = [&](int elemento, const QString& etiqueta, const QString& valor) {
        qsizetype i = 0;
        for (int k = 0; k <= elemento && i >= 0; ++k) i = t.indexOf(QStringLiteral("<Start>"), i + 1);
        const qsizetype a = t.indexOf(QStringLiteral("<") + etiqueta + QStringLiteral(">"), i);
        const qsizetype b = t.indexOf(QStringLiteral("</") + etiqueta + QStringLiteral(">"), a);
        t.replace(a + etiqueta.size() + 2, b - a - etiqueta.size() - 2, valor);
    };
    if (dano == 1) dana(62, QStringLiteral("End"), QStringLiteral("-1 -1"));
    if (dano == 2) {
        dana(62, QStringLiteral("Center"), QStringLiteral("1e-320 1e-320"));
        dana(62, QStringLiteral("End"), QStringLiteral("1e-320 1e-320"));
    }
    if (dano == 3)
        for (int k : {20, 62, 101}) dana(k, QStringLiteral("End"), QStringLiteral("-1 -1"));
    if (dano == 4 || dano == 5) {
        // Two straights in a row with no length to tell that the End of one and the Start of the
        // next are wrong: they would turn at (-1, -1), thousands of kilometres out.
        for (int k : {59, 60}) {
            qsizetype i = 0;
            for (int n = 0; n <= k; ++n) i = t.indexOf(QStringLiteral("<Start>"), i + 1);
            const qsizetype a = t.lastIndexOf(QStringLiteral("<Line "), i);
            t.replace(a, t.indexOf(u'>', a) - a + 1, QStringLiteral("<Line>"));
        }
        const QString esquina = dano == 4 ? QStringLiteral("-1 -1") : QStringLiteral("4539000 -440000");
        dana(59, QStringLiteral("End"), esquina);
        dana(60, QStringLiteral("Start"), esquina);
    }
    if (dano == 6) {
        // A straight with no length, both ends thrown to the origin's meridian and parallel: 452 km
        // long, consistent in itself, its start 4,539 km from where the previous element ends.
        qsizetype i = 0;
        for (int n = 0; n <= 64; ++n) i = t.indexOf(QStringLiteral("<Start>"), i + 1);
        const qsizetype a = t.lastIndexOf(QStringLiteral("<Line "), i);
        t.replace(a, t.indexOf(u'>', a) - a + 1, QStringLiteral("<Line>"));
        dana(64, QStringLiteral("Start"), QStringLiteral("0 452000"));
        dana(64, QStringLiteral("End"), QStringLiteral("0 0"));
    }
    return (QStringLiteral("<?xml version=\"1.0\"?>\n<LandXML><Units><Metric linearUnit=\"meter\"/></Units><Alignments>\n"
                           "<Alignment name=\"Eje\" staStart=\"0\">\n<CoordGeom>\n") +
            t + QStringLiteral("</CoordGeom>\n</Alignment>\n</Alignments>\n</LandXML>\n"))
        .toUtf8();
}

// Command 1424 on the bytes, into a work of one empty plan.
void importa(const QByteArray& bytes, benchmark::State& st) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("eje.xml"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    auto& guion = static_cast<qlm::Dialogos_Guion&>(qlm::Dialogos());
    for (auto _ : st) {
        st.PauseTiming();
        qlm::Estado_Reiniciar();
        qlm::Doc.NDibujos = 1;
        qlm::Doc.Dibujos.Redim(1);
        qlm::Doc.Dibujos[1].Tipo = qlm::tipos::Planta;
        qlm::Doc.Dibujo_Actual = 1;
        qlm::Capa_Anade(QStringLiteral("0"), -1, 0, 0);
        guion.ficheros.push_back(ruta);
        st.ResumeTiming();
        qlm::Ejecuta_Orden(QStringLiteral("1424"));
    }
    st.counters["polilineas"] = double(qlm::W.NPol);
    st.counters["bytes"] = double(bytes.size());
}

void BM_LandXML_Importa_Ejes(benchmark::State& st) { importa(fichero(int(st.range(0))), st); }
BENCHMARK(BM_LandXML_Importa_Ejes)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

// 50 and 200 alignments, each a straight of 900 km, in 7 and 28 KB: the axes that fit in the
// stations allowed for the file's axes come in (two), the rest are named and left out.
void BM_LandXML_Importa_Ejes_Largos(benchmark::State& st) {
    QByteArray b = "<?xml version=\"1.0\"?>\n<LandXML><Alignments>\n";
    for (int64_t k = 0; k < st.range(0); ++k)
        b += QStringLiteral("<Alignment name=\"Eje %1\" staStart=\"0\"><CoordGeom><Line><Start>4539000 %2</Start>"
                            "<End>5439000 %2</End></Line></CoordGeom></Alignment>\n")
                 .arg(k + 1)
                 .arg(452000 + 10 * k)
                 .toUtf8();
    importa(b + "</Alignments></LandXML>\n", st);
}
BENCHMARK(BM_LandXML_Importa_Ejes_Largos)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// One alignment whose elements reach far for their bytes: /0 1,000 straights of 19.9 km in zigzag
// (70 KB), /1 6,000 of them (422 KB), /2 300 arcs of radius 10 km turning a radian each (46 KB),
// /3 3,000 of those arcs (469 KB), /4 one clothoid of 90 km from a straight to a radius of 50 m
// (329 bytes), /5 a road of 1,000 straights and 1,000 arcs on their tangents (281 KB, 597 km).
// All but the clothoid are longer than the stations an axis may have, and cut there. The import,
// the axis and its measure against the file cost what the elements number, not what they reach;
// one run each.
void BM_LandXML_Importa_Eje_Largo(benchmark::State& st) {
    namespace p = qlm::prueba;
    switch (st.range(0)) {
    case 0: importa(p::LandXML_Zigzag(1000), st); break;
    case 1: importa(p::LandXML_Zigzag(6000), st); break;
    case 2: importa(p::LandXML_Arcos(300), st); break;
    case 3: importa(p::LandXML_Arcos(3000), st); break;
    case 4: importa(p::LandXML_Espiral_Larga(), st); break;
    default: importa(p::LandXML_Carretera(1000), st); break;
    }
}
BENCHMARK(BM_LandXML_Importa_Eje_Largo)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Eleven alignments shaped like a road project's file written by another program (about 330
// elements, 120 of them clothoids, in 100 KB): straights, clothoid curves whose two clothoids are
// of one length or differ, egg clothoids between arcs, reverse curves and arcs that meet, with the
// rounding and the small turns at their junctions of such files. Most of what an import of a real
// file costs is the measure of each axis against its file.
void BM_LandXML_Importa_Como_Real(benchmark::State& st) { importa(qlm::prueba::LandXML_Como_Real(11), st); }
BENCHMARK(BM_LandXML_Importa_Como_Real)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    qlm::Ajustes_Reabre();
    QApplication app(argc, argv);
    qlm::Dialogos_Guion_Instala();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qlm::Estado_Reiniciar();
    return 0;
}
