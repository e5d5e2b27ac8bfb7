// Labelling the areas of every closed polyline of a drawing of 10,000 parcels (command "2538",
// redraw included), and one mouse move of a block of 500 polylines following the cursor.
#include "work/constructores.h"
#include "core/estado.h"
#include "model/acotar_poli.h"
#include "model/bloques_insertar.h"
#include "model/textos_raton.h"
#include "platform/dialogos.h"
#include "view/marcas.h"
#include "work/vista.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace qlm;

namespace {

// A fresh work of `dibujos` drawings, the first a plan and active, with one layer and a view of
// 1.5 m per pixel on a 1000 × 700 picture.
void obra(int32_t dibujos, const QString& capa) {
    Estado_Reiniciar();
    Doc.NDibujos = dibujos;
    Doc.Dibujos.Redim(dibujos);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujo_Actual = 1;
    Capa_Anade(capa, -1, RGB(255, 255, 255), 0);
    auto& v = W.Vista_Estado;
    v.X0 = -10;
    v.Y0 = -10;
    v.Escala = 1.5;
    v.Alto_Pantalla = 700;
    v.Ancho_Pantalla = 1000;
    v.K = 1;
    v.Extremos_Hechos = -1;
    v.XMax = 1000, v.YMax = 1000;
}

// A grid of n × n square parcels of 10 m, each closed on its first point.
void parcelas(int n) {
    obra(1, QStringLiteral("Parcelas"));
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    Arreglo<int32_t> v;
    v.Redim(5);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x = 10.0 * i, y = 10.0 * j;
            const double xy[4][2] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
            for (int k = 0; k < 4; ++k) {
                Punto_crea(QString(), xy[k][0], xy[k][1], 0, QString(), 1);
                v[k + 1] = W.NPuntos;
            }
            v[5] = v[1];
            Crea_Pol_Capa(5, v);
        }
}

} // namespace

static void BM_Rotular_Parcelas(benchmark::State& st) {
    auto& guion = Dialogos_Guion_Instala();
    parcelas(int(st.range(0)));
    const Trabajo base = W;
    for (auto _ : st) {
        st.PauseTiming();
        W = base;
        guion.propiedades.push_back({false, {{1, QStringLiteral("1")}}});
        st.ResumeTiming();
        Acotar_Poli(0, 0, 0);
        benchmark::DoNotOptimize(W.NTex);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0) * st.range(0));
}
BENCHMARK(BM_Rotular_Parcelas)->Arg(100)->Unit(benchmark::kMillisecond);

// A block of 500 two-vertex polylines, scaled and turned, follows the cursor over a clean copy of
// a 1000 × 700 picture.
static void BM_Bloque_Sigue_Al_Cursor(benchmark::State& st) {
    obra(2, QStringLiteral("0"));
    Dibujo& b = Doc.Dibujos[2];
    b.Tipo = tipos::Bloque;
    b.Nombre = QStringLiteral("B");
    auto& p = b.Puntos;
    const int n = 1000;
    p.NPuntos = n;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(n);
    p.PtoNum.Redim(n), p.PtoCod.Redim(n), p.PtoTxt.Redim(n), p.PtoCapa.Redim(n);
    for (int k = 1; k <= n; ++k) p.PtoX[k] = (k * 37) % 100, p.PtoY[k] = (k * 53) % 100;
    b.Polilineas.NPol = n / 2;
    b.Polilineas.Poli_Datos.Redim(n / 2);
    for (int k = 1; k <= n / 2; ++k) {
        auto& pol = b.Polilineas.Poli_Datos[k];
        pol.NVertices = 2;
        pol.Vertices.Redim(2);
        pol.Vertices[1] = 2 * k - 1, pol.Vertices[2] = 2 * k;
        pol.Capa = 1;
    }
    b.Capas.NCapas = 1;
    b.Capas.Capa_Datos.Redim(1);
    b.Capas.Capa_Datos[1] = Capa_Datos{QStringLiteral("0"), -1, RGB(0, 0, 255), 0, 1};
    Bloques_Insercion.Bloque_Codigo_Pendiente = QStringLiteral("**B/2/50");
    Bloques_Insercion.Muestra_Escala = 2;
    Bloques_Insercion.Muestra_Giro = 50;
    Bloques_Insercion.Muestra_Dibujo = 2;
    Vista_Copia();
    int64_t i = 0;
    for (auto _ : st) {
        Bloque_Insercion_Muestra(double(100 + i % 500), double(100 + (i * 7) % 400));
        ++i;
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_Bloque_Sigue_Al_Cursor)->Unit(benchmark::kMillisecond);

// The text under the cursor among 100,000 texts, at each mouse move.
static void BM_Texto_Bajo_El_Cursor(benchmark::State& st) {
    obra(1, QStringLiteral("Textos"));
    for (int64_t i = 0; i < st.range(0); ++i)
        Crea_Texto(QStringLiteral("Texto %1").arg(i), double((i * 7919) % 1000), double((i * 104729) % 700),
                   double(i % 8) * 50, 2, QStringLiteral("Arial"), 0, 0);
    int32_t elegido = 0;
    int64_t i = 0;
    for (auto _ : st) {
        Texto_cercano(double(i % 1000), double((i * 7) % 700), elegido);
        benchmark::DoNotOptimize(elegido);
        ++i;
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_Texto_Bajo_El_Cursor)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
