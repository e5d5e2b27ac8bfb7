// The hover refresh of a mouse move over a large drawing: 1,000,000 points and 2,000,000 terrain
// triangles on a grid, 10,000 polylines; the cursor moves over the terrain model away from the
// points, over a point, and over a polyline. The settings of the rows are read once.
// BM_Triangulo_Sin_Rejilla is the look for the triangle under the pointer before the model's grid
// is built (every triangle walked), and BM_Rejilla_Triangulos the build of the triangle grids.
#include "commands/busca_triangulo.h"
#include "view/triangulos_indice.h"
#include "commands/info_rapida.h"
#include "view/mdt_tocado.h"
#include "work/sel_indices.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "platform/ajustes.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

using namespace qlm;

namespace {

constexpr int Lado = 1000; // points per side: 1,000,000 points, 1,996,002 triangles

void terreno() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    static QTemporaryDir dir;
    qputenv("QUILOMA_CONFIG_DIR", dir.path().toUtf8());
    Estado_Reiniciar();
    Doc.NDibujos = 1;
    Doc.Dibujo_Actual = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Capa_Anade(QStringLiteral("Terreno"), -1, 255, 0);
    Ptos_Redim(Lado * Lado);
    for (int j = 0; j < Lado; ++j)
        for (int i = 0; i < Lado; ++i) {
            const int32_t k = j * Lado + i + 1;
            W.PtoX[k] = i * 2.0, W.PtoY[k] = j * 2.0, W.PtoZ[k] = 100 + 0.01 * i + 0.02 * j;
            W.PtoCapa[k] = 1;
        }
    const int32_t nt = 2 * (Lado - 1) * (Lado - 1);
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(nt - 1);
    int32_t t = 0;
    for (int j = 0; j + 1 < Lado; ++j)
        for (int i = 0; i + 1 < Lado; ++i) {
            const int32_t a = j * Lado + i + 1, b = a + 1, c = a + Lado, d = c + 1;
            W.Tri1[t] = a, W.Tri2[t] = b, W.Tri3[t] = d, ++t;
            W.Tri1[t] = a, W.Tri2[t] = d, W.Tri3[t] = c, ++t;
        }
    W.NTri = nt - 1;
    W.Poli_Datos.Redim(10000);
    W.NPol = 10000;
    for (int32_t p = 1; p <= W.NPol; ++p) {
        auto& pol = W.Poli_Datos[p];
        pol.NVertices = 2;
        pol.Capa = 1;
        pol.Vertices.Redim(2);
        pol.Vertices[1] = (p - 1) * 90 + 1;
        pol.Vertices[2] = (p - 1) * 90 + 2;
    }
    auto& v = W.Vista_Estado;
    v.Escala = 0.05, v.X0 = 900, v.Y0 = 900, v.Ancho_Pantalla = 1200, v.Alto_Pantalla = 800, v.K = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    W.Ver_Flags.Terreno.MDT_Coloreado_Opcion = 1;
    Captura.Cercano_Activo = -1;
    Propiedades_Rapidas(1001.3, 1000.7, 0); // the grids are built once
}

void BM_Hover_Terreno(benchmark::State& st) {
    terreno();
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(1, 1990);
    for (auto _ : st) {
        // Off the grid lines: inside a triangle, away from points and polylines.
        Propiedades_Rapidas(std::floor(u(g)) + 0.37, std::floor(u(g)) + 1.61, 0);
        benchmark::DoNotOptimize(Info.Height);
    }
}
BENCHMARK(BM_Hover_Terreno)->Unit(benchmark::kMicrosecond);

void BM_Hover_Punto(benchmark::State& st) {
    terreno();
    std::mt19937 g(4);
    std::uniform_int_distribution<int32_t> u(1, Lado * Lado);
    for (auto _ : st) {
        const int32_t p = u(g);
        Propiedades_Rapidas(W.PtoX[p], W.PtoY[p], p);
        benchmark::DoNotOptimize(Info.Height);
    }
}
BENCHMARK(BM_Hover_Punto)->Unit(benchmark::kMicrosecond);

// Far into the model (the walk meets the triangle after three quarters of them) and off it (every
// triangle walked).
void BM_Triangulo_Sin_Rejilla(benchmark::State& st) {
    terreno();
    const double y = st.range(0) ? 1500.3 : 2500.3;
    for (auto _ : st) benchmark::DoNotOptimize(MDT_tocado_Recorre(1001.7, y, 0));
}
BENCHMARK(BM_Triangulo_Sin_Rejilla)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Rejilla_Triangulos(benchmark::State& st) {
    terreno();
    for (auto _ : st) {
        Triangulos_Indice_Suelta();
        benchmark::DoNotOptimize(Triangulos_Indice().cajas.Vacia());
    }
}
BENCHMARK(BM_Rejilla_Triangulos)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
