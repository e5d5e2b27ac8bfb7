// A PDF of 100 sheets of sections (command "1618"): each typical section on an A3 sheet format
// with its title block, all in one document.
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "output/pdf_ordenes.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/vista.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qlm;

namespace {

// A section drawing: a terrain line of 60 vertices over 40 m, a platform of 8 vertices and a
// label at each platform vertex.
Dibujo seccion(int i) {
    // Sections are built in the global W, so it is emptied first; otherwise the points of the
    // previous section would stay in this one.
    W = Trabajo{};
    Puntos_Redim_Preserve(0);
    W.Texto_Datos.Redim(0);
    // The order of these two layers matters: the points below name them by number, 1 for the
    // terrain and 2 for the platform.
    Capa_Anade(QStringLiteral("Terreno"), -1, RGB(0, 160, 0), 0);
    Capa_Anade(QStringLiteral("Plataforma"), -1, RGB(200, 0, 0), 0);
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    W.Vista_Estado.K = 1;
    Arreglo<int32_t> v;
    v.Redim(60);
    for (int k = 0; k < 60; ++k) {
        // Sixty vertices leave 59 gaps, so k = 0 falls on -20 and k = 59 on 20. The section number
        // i shifts the sine's phase, giving each sheet a different ground line.
        const double x = -20 + 40.0 * k / 59;
        Punto_crea(QString(), x, 3 * std::sin(x / 7 + i) + 0.1 * x, 0, QString(), 1);
        v[k + 1] = W.NPuntos;
    }
    Crea_Pol_Capa(60, v);
    const double p[8][2] = {{-12, 0}, {-6, 2}, {-5, 2.2}, {0, 2.3}, {5, 2.2}, {6, 2}, {12, 0}, {14, 1}};
    v.Redim(8);
    W.CapaActual = 2;
    for (int k = 0; k < 8; ++k) {
        Punto_crea(QString(), p[k][0], p[k][1], 0, QString(), 2);
        v[k + 1] = W.NPuntos;
        // The label is the vertex's height, set 0.3 above it: the vertex at 2.3 reads "2.30" at
        // 2.6.
        Crea_Texto(QString::number(p[k][1], 'f', 2), p[k][0], p[k][1] + 0.3, 0, 0.25, QString(), 0, 0);
    }
    Crea_Pol_Capa(8, v);
    Dibujo d = Mete();
    d.Tipo = tipos::Seccion;
    d.Nombre = QStringLiteral("ST ") + QString::number(i);
    return d;
}

// The plan is drawing 1 and the sections follow from 2, so n = 100 leaves 101 drawings.
void obra(int n) {
    Estado_Reiniciar();
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Planta");
    Doc.Dibujo_Actual = 1;
    for (int i = 1; i <= n; ++i) {
        Doc.NDibujos += 1;
        Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
        Doc.Dibujos[Doc.NDibujos] = seccion(i);
    }
    // W still holds the last section here, while the current drawing is the plan.
    W = Trabajo{};
    int16_t q = 0;
    Quiloma_Lee1(q);
    Pic_Dibujo().Redimensiona(1000, 700);
}

} // namespace

static void BM_Pdf_Cien_Hojas_De_Secciones(benchmark::State& st) {
    Ajustes_Reabre();
    auto& guion = Dialogos_Guion_Instala();
    const int n = int(st.range(0));
    obra(n);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("secciones.pdf"));
    for (auto _ : st) {
        // Answers are queued again on each pass, before the command that asks for them.
        guion.propiedades.push_back({false, {}});     // paper A3
        guion.propiedades.push_back({false, {}});     // title block
        guion.ficheros.push_back(ruta);
        Pdf_Carpeta(tipos::Seccion);
    }
    QFile f(ruta);
    // A file that can't be opened gives an empty array, so both counters read 0.
    const QByteArray pdf = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    st.counters["KB"] = double(pdf.size()) / 1024;
    // The character after "/Page" keeps the "/Pages" tree node out of the count.
    st.counters["paginas"] = double(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
                                    pdf.count("/Type /Page "));
    // Items are sheets: 3 passes of 100 make 300.
    st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_Pdf_Cien_Hojas_De_Secciones)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when the application object is built, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
