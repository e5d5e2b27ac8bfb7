// Painting large drawings: points with number and height labels, texts, block instances, on a
// 1000 x 700 picture with everything in view.
#include "work/constructores.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "view/pintores.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace qlm;

namespace {
// Fills the global drawing with synthetic content, turns on what one painter needs, and times
// clearing a picture and painting it again. Each benchmark starts from this reset because the
// library may call a benchmark function several times while it looks for an iteration count, and
// content left from an earlier call would add to the load.
void Obra_Base() {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("A"), -1, RGB(255, 0, 0), 0);
    auto& v = W.Vista_Estado;
    v.X0 = 0;
    v.Y0 = 0;
    v.Escala = 1;
    v.Alto_Pantalla = 700;
    v.K = 1;
    v.Extremos_Hechos = -1;
}
} // namespace

static void BM_Puntos_Rotulados(benchmark::State& st) {
    Obra_Base();
    // The multipliers scatter the points without a random generator: i = 1 lands on (919, 429).
    // The pair repeats every 7,000 points, so 100,000 of them pile up at least 14 deep on each
    // position.
    for (int64_t i = 0; i < st.range(0); ++i)
        Ptos_crea_uno_NXYZC(QString(), double((i * 7919) % 1000), double((i * 104729) % 700), 100 + i % 50, QString(), 1);
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 1;
    W.Ver_Flags.Rotulo_Pixeles() = 2;
    W.Ver_Flags.Entidades[13] = 1;         // labels
    W.Ver_Flags.Entidades[5] = 1;          // number
    W.Ver_Flags.Entidades[7] = 1;          // height
    Picture pic(1000, 700);
    for (auto _ : st) {
        pic.Cls();
        Dibuja_Puntos1(pic, 0);
        benchmark::DoNotOptimize(pic.Imagen().bits());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_Puntos_Rotulados)->Arg(100000)->Unit(benchmark::kMillisecond);

// Texts of a plan run along a handful of directions: eight orientations here. Every new
// orientation has its glyphs rasterised afresh, so 400 different ones cost several times more.
static void BM_Textos(benchmark::State& st) {
    Obra_Base();
    W.Ver_Flags.Textos_Ver() = 1;
    // Directions run from 0 to 350 in steps of 50, so i = 11 gets 150. Every string is different,
    // although the directions are few.
    for (int64_t i = 0; i < st.range(0); ++i)
        Crea_Texto(QStringLiteral("Texto %1").arg(i), double((i * 7919) % 1000), double((i * 104729) % 700),
                   double(i % 8) * 50, 2, QStringLiteral("Arial"), 0, 0);
    Picture pic(1000, 700);
    for (auto _ : st) {
        pic.Cls();
        Dibuja_Textos(pic);
        benchmark::DoNotOptimize(pic.Imagen().bits());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_Textos)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1000 instances of a block of 200 polylines, each turned its own way.
static void BM_Bloques(benchmark::State& st) {
    Obra_Base();
    Dibujo b;
    b.Tipo = tipos::Bloque;
    b.Nombre = QStringLiteral("B");
    auto& p = b.Puntos;
    // One point more than the 200 polylines, since polyline k joins points k and k + 1.
    const int n = 201;
    p.NPuntos = n;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(n);
    p.PtoNum.Redim(n);
    p.PtoCod.Redim(n);
    p.PtoTxt.Redim(n);
    p.PtoCapa.Redim(n);
    // Points fill rows of 20: k = 19 is (19, 0) and k = 20 is (0, 1), so the polyline between them
    // runs back across the block.
    for (int k = 1; k <= n; ++k) p.PtoX[k] = k % 20, p.PtoY[k] = k / 20;
    b.Polilineas.NPol = 200;
    b.Polilineas.Poli_Datos.Redim(200);
    for (int k = 1; k <= 200; ++k) {
        auto& pol = b.Polilineas.Poli_Datos[k];
        pol.NVertices = 2;
        pol.Vertices.Redim(2);
        pol.Vertices[1] = k;
        pol.Vertices[2] = k + 1;
        pol.Capa = 1;
    }
    b.Capas.NCapas = 1;
    b.Capas.Capa_Datos.Redim(1);
    b.Capas.Capa_Datos[1] = Capa_Datos{QStringLiteral("0"), -1, RGB(0, 0, 255), 0, 1};
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim(2);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    // The block is copied in once its points, polylines and layer are complete; later changes to b
    // would not reach the document.
    Doc.Dibujos[2] = b;
    Doc.Dibujo_Actual = 1;
    // The name in the code must match the block's, B. The last number repeats after 400 instances,
    // so i = 401 gives "**B/1/1" again, but all 1000 positions differ.
    for (int64_t i = 0; i < st.range(0); ++i)
        Ptos_crea_uno_NXYZC(QString(), double((i * 37) % 980), double((i * 53) % 680), 0,
                            QStringLiteral("**B/1/%1").arg(i % 400), 1);
    W.Ver_Bloques = 1;
    Picture pic(1000, 700);
    for (auto _ : st) {
        pic.Cls();
        Dibuja_Bloques(pic);
        benchmark::DoNotOptimize(pic.Imagen().bits());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_Bloques)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when the application object is built, so this has to come
    // first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
