// "PDF de la pantalla" of a large work: n points with their model, its colour bands shown, the
// points' crosses, n/100 polylines and 3n/100 texts, one A4 page through the command's own path;
// beside it a plain writer of the same page's primitives (every triangle filled in a colour of its
// height and every point's cross, integer coordinates in 1/100 pt, one content stream deflated at
// level 1), in the same run.
//
// Figures: pdf_s the command's page, llano_s the plain writer, razon the first over the second,
// MB and llano_MB their files, pausa_ms the longest the window's events waited meanwhile.
// QLM_BENCH_PUNTOS sets n (default 200,000); QLM_BENCH_PDF names a file where the command's page
// is kept.
#include "modelo_terreno.h"

#include "core/estado.h"
#include "output/pdf_motor.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/constructores.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace qlm;

namespace {

int puntos() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("QLM_BENCH_PUNTOS", &ok);
    return ok && n >= 100 ? n : 200000;
}

void obra(int n) {
    const double lado = std::sqrt(double(n)) * 3;
    modelo_terreno::Aleatorio(n, lado);
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Planta");
    Doc.Dibujo_Actual = 1;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int32_t> d(1, n);
    Arreglo<int32_t> v;
    v.Redim(5);
    for (int i = 0; i < n / 100; ++i) {
        const int32_t a = d(rng);
        for (int k = 0; k < 5; ++k) v[k + 1] = std::min(n, a + k);
        Crea_Pol_Capa(5, v);
    }
    for (int i = 0; i < 3 * n / 100; ++i) {
        const int32_t a = d(rng);
        Crea_Texto(QString::number(W.PtoZ[a], 'f', 2), W.PtoX[a], W.PtoY[a], 0, 0.5, QString(), 0, 0);
    }
    auto& f = W.Ver_Flags;
    f.Puntos_Ver() = 1;
    f.Polilineas_Ver = 1;
    f.Textos_Ver() = 1;
    f.Terreno.Curvas_Ver = 1;
    f.Terreno.Curvas_Metodo = 0;
    f.Terreno.MDT_Coloreado = 1;
    f.Terreno.Equidistancia_Finas = 1;
    f.Terreno.Equidistancia_Maestras = 5;
    Pic_Dibujo().Redimensiona(1000, 700);
    Vista_Refresca();
}

// The plain page: an A4 sheet across (842 x 595 pt), the work's extent fitted into it.
qint64 llano(const QString& ruta) {
    const Trabajo& w = W;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (int32_t j = 1; j <= w.NPuntos; ++j) {
        x0 = std::min(x0, w.PtoX[j]), x1 = std::max(x1, w.PtoX[j]);
        y0 = std::min(y0, w.PtoY[j]), y1 = std::max(y1, w.PtoY[j]);
        z0 = std::min(z0, w.PtoZ[j]), z1 = std::max(z1, w.PtoZ[j]);
    }
    const double k = std::min(80000 / (x1 - x0), 57000 / (y1 - y0));
    auto px = [&](int32_t j) { return int(std::lround(200 + (w.PtoX[j] - x0) * k)); };
    auto py = [&](int32_t j) { return int(std::lround(200 + (w.PtoY[j] - y0) * k)); };
    QByteArray s;
    s.reserve(qsizetype(w.NTri + 1) * 60 + qsizetype(w.NPuntos) * 60);
    s += "0.01 0 0 0.01 0 0 cm\n";
    char b[160];
    int ultimo = -1;
    for (int32_t t = 0; t <= w.NTri; ++t) {
        const int32_t a = w.Tri1[t], c = w.Tri2[t], e = w.Tri3[t];
        const double z = (w.PtoZ[a] + w.PtoZ[c] + w.PtoZ[e]) / 3;
        const int color = std::clamp(int((z - z0) / (z1 - z0 + 1e-9) * 10), 0, 9);
        if (color != ultimo) {
            s += QByteArray::number(color / 10.0, 'f', 1) + " 0.5 " + QByteArray::number(1 - color / 10.0, 'f', 1) + " rg\n";
            ultimo = color;
        }
        const int m = std::snprintf(b, sizeof b, "%d %d m %d %d l %d %d l f\n", px(a), py(a), px(c), py(c), px(e), py(e));
        s.append(b, m);
    }
    s += "0 0 0 RG 0 w\n";
    for (int32_t j = 1; j <= w.NPuntos; ++j) {
        const int x = px(j), y = py(j);
        const int m = std::snprintf(b, sizeof b, "%d %d m %d %d l %d %d m %d %d l\n", x - 20, y, x + 20, y, x, y - 20, x, y + 20);
        s.append(b, m);
    }
    s += "S\n";
    QByteArray z = qCompress(s, 1).mid(4);
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> obj;
    auto objeto = [&](const QByteArray& cuerpo) {
        obj.push_back(pdf.size());
        pdf += QByteArray::number(obj.size()) + " 0 obj\n" + cuerpo + "\nendobj\n";
    };
    objeto("<< /Type /Catalog /Pages 2 0 R >>");
    objeto("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    objeto("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 842 595] /Contents 4 0 R >>");
    objeto("<< /Length " + QByteArray::number(z.size()) + " /Filter /FlateDecode >>\nstream\n" + z + "\nendstream");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(obj.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype o : obj) pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(obj.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write(pdf);
    return pdf.size();
}

} // namespace

static void BM_Pdf_Pantalla(benchmark::State& st) {
    Ajustes_Reabre();
    auto& guion = Dialogos_Guion_Instala();
    const int n = puntos();
    obra(n);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("pantalla.pdf")), ruta_llana = dir.filePath(QStringLiteral("llano.pdf"));
    double pdf_s = 0, llano_s = 0;
    qint64 llano_b = 0, pausa = 0;
    for (auto _ : st) {
        guion.ficheros.push_back(ruta);
        QString documento;
        QElapsedTimer r, latido;
        // The longest the window's events wait while the page is written.
        QTimer reloj;
        reloj.setInterval(10);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            pausa = std::max(pausa, latido.restart());
        });
        r.start();
        latido.start();
        reloj.start();
        const bool ok = Pdf_crear1(QStringLiteral("Pantalla"), 0, 0, 0, documento);
        pdf_s = r.nsecsElapsed() / 1e9;
        pausa = std::max(pausa, latido.elapsed());
        reloj.stop();
        if (!ok) st.SkipWithError("the page was not written");
        r.restart();
        llano_b = llano(ruta_llana);
        llano_s = r.nsecsElapsed() / 1e9;
    }
    st.counters["pdf_s"] = pdf_s;
    st.counters["llano_s"] = llano_s;
    st.counters["razon"] = llano_s > 0 ? pdf_s / llano_s : 0;
    st.counters["MB"] = double(QFile(ruta).size()) / 1e6;
    st.counters["llano_MB"] = double(llano_b) / 1e6;
    st.counters["triangulos"] = double(W.NTri + 1);
    st.counters["pausa_ms"] = double(pausa);
    if (const QString copia = qEnvironmentVariable("QLM_BENCH_PDF"); !copia.isEmpty()) {
        QFile::remove(copia);
        QFile::copy(ruta, copia);
    }
}
BENCHMARK(BM_Pdf_Pantalla)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
