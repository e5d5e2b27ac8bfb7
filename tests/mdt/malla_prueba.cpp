// The grid mesh: where the grid lies, which nodes fall on the model (the same as a sweep that
// tests each grid position against the triangles sorted by X), how the cells are split, and the
// command with its dialog, settings and target drawing.
#include "mdt_prueba.h"

#include "commands/despachador.h"
#include "work/empaquetado.h"
#include "core/z_interpola.h"
#include "platform/ajustes.h"
#include "terrain/malla.h"
#include "kernels/sel_impacto.h"
#include "terrain/malla_rejilla.h"
#include "terrain/modelo_tri.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <set>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The sweep of the node pass, as a reference: each grid position, column by column, is tested
// against the triangles sorted by the mean X of their corners; the scan starts past the leading
// triangles that end west of it and stops once the triangles begin east of it (triangles no
// wider than the search width).
std::vector<std::array<double, 3>> por_barrido(const Malla_Rejilla& g) {
    const auto X = W.PtoX.Datos(), Y = W.PtoY.Datos(), Z = W.PtoZ.Datos();
    std::vector<int32_t> orden(size_t(W.NTri) + 1);
    std::iota(orden.begin(), orden.end(), 0);
    const auto media = [&](int32_t t) { return X[size_t(W.Tri1[t])] + X[size_t(W.Tri2[t])] + X[size_t(W.Tri3[t])]; };
    std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) { return media(a) < media(b); });
    double ancho = 0;
    for (int32_t t : orden) {
        const double xs[] = {X[size_t(W.Tri1[t])], X[size_t(W.Tri2[t])], X[size_t(W.Tri3[t])]};
        ancho = std::max(ancho, *std::max_element(xs, xs + 3) - *std::min_element(xs, xs + 3));
    }
    const double w = 2 * std::max(ancho, g.R.Celda);
    size_t inicio = 0;
    std::vector<std::array<double, 3>> nodos;
    for (int32_t i = 1; i <= g.R.K; ++i)
        for (int32_t j = 1; j <= g.R.L; ++j) {
            const double x = g.R.X(i), y = g.R.Y(j);
            for (size_t k = inicio; k < orden.size(); ++k) {
                const int32_t t = orden[k], a = W.Tri1[t], b = W.Tri2[t], c = W.Tri3[t];
                const double x0 = std::min({X[size_t(a)], X[size_t(b)], X[size_t(c)]}), x1 = std::max({X[size_t(a)], X[size_t(b)], X[size_t(c)]});
                if (k == inicio && x1 < x) ++inicio;
                if (x < x0 - w) break;
                if (!Triangulo_Contiene(x, y, X[size_t(a)], Y[size_t(a)], X[size_t(b)], Y[size_t(b)], X[size_t(c)], Y[size_t(c)])) continue;
                nodos.push_back({x, y, Z_Interpola_Tramo(X[size_t(a)], Y[size_t(a)], Z[size_t(a)], X[size_t(b)], Y[size_t(b)], Z[size_t(b)], X[size_t(c)], Y[size_t(c)], Z[size_t(c)], x, y)});
                break;
            }
        }
    return nodos;
}

void compara_con_barrido(double c) {
    const Malla_Rejilla g = Malla_Nodos(Modelo_De(W), c);
    const auto barrido = por_barrido(g);
    ASSERT_EQ(int32_t(barrido.size()), g.Nodos());
    for (int32_t q = 1; q <= g.Nodos(); ++q) {
        EXPECT_EQ(g.X[size_t(q)], barrido[size_t(q - 1)][0]);
        EXPECT_EQ(g.Y[size_t(q)], barrido[size_t(q - 1)][1]);
        EXPECT_NEAR(g.Z[size_t(q)], barrido[size_t(q - 1)][2], 1e-9) << q;
    }
}

} // namespace

// The nodes found by running over each triangle are those of the sweep, with the same heights, on
// a model off the grid's own positions and on a model of long thin strips (where a sweep whose
// start moved on one triangle per call used to miss most of them).
TEST(Malla_Nodos, LosDelBarridoPorPosiciones) {
    Obra_MDT();
    Malla_Cuadrada(3.7, -2.1, 60, 12, [](double x, double y) { return 0.3 * x - 0.1 * y + std::sin(x * y); });
    compara_con_barrido(2.5);
    compara_con_barrido(5);
    // Thin strips: columns 0.8 m wide and 90 m long, two triangles each.
    Estado_Reiniciar();
    Obra_MDT();
    for (int i = 0; i <= 40; ++i) Punto_Z(i * 0.8, 0, i), Punto_Z(i * 0.8, 90, 2 * i);
    W.NTri = 79;
    W.Tri1.Redim(79), W.Tri2.Redim(79), W.Tri3.Redim(79);
    for (int i = 0; i < 40; ++i) {
        const int32_t a = 2 * i + 1, b = 2 * i + 2, c = 2 * i + 3, e = 2 * i + 4;
        W.Tri1[2 * i] = a, W.Tri2[2 * i] = c, W.Tri3[2 * i] = e;
        W.Tri1[2 * i + 1] = a, W.Tri2[2 * i + 1] = e, W.Tri3[2 * i + 1] = b;
    }
    compara_con_barrido(1);
    EXPECT_EQ(Malla_Nodos(Modelo_De(W), 1).Nodos(), 33 * 91);   // every position with x 0..32 and y 0..90
}

namespace {

// The settings of the grid mesh, none saved yet.
void sin_ajustes() {
    for (const char* c : {"Paso", "Rotura", "Nuevo"})
        Ajuste_Borra(QStringLiteral("Quiloma"), QStringLiteral("Malla"), QString::fromUtf8(c));
}

void modelo_10x10() {
    sin_ajustes();
    Obra_MDT();
    Malla_Cuadrada(0, 0, 10, 2, [](double x, double) { return x; });
}

QString ajuste(const char* clave) { return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Malla"), QString::fromUtf8(clave), QStringLiteral("?")); }

} // namespace

// "5404": the dialog proposes the drawing's name and the saved settings; the grid goes into a new
// drawing with one layer, and the drawing that carried the model keeps what it had.
TEST(Malla_Orden, NuevoDibujoConSuCapa) {
    modelo_10x10();
    const int32_t puntos = W.NPuntos, triangulos = W.NTri;
    Guion().propiedades.push_back({false, {{1, QStringLiteral("5")}}});
    Ejecuta_Orden(QStringLiteral("5404"));
    ASSERT_EQ(Guion().formularios.size(), 1u);
    const auto& f = Guion().formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Malla del MDT:"));
    ASSERT_EQ(f.campos.size(), 3u);
    EXPECT_EQ(f.campos[0].etiqueta, QStringLiteral("Tamaño celda (en metros)"));
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("5"));
    EXPECT_EQ(f.campos[1].etiqueta, QStringLiteral("Nombre capa"));
    EXPECT_EQ(f.campos[1].valor, QStringLiteral("Malla-Terreno"));
    EXPECT_EQ(f.campos[2].etiqueta, QStringLiteral("Crear dibujo nuevo "));
    EXPECT_EQ(ajuste("Paso"), QStringLiteral("5"));
    EXPECT_EQ(ajuste("Nuevo"), QStringLiteral("Si"));
    EXPECT_EQ(ajuste("Rotura"), QStringLiteral("0"));
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("Malla-Terreno a 5m"));
    EXPECT_EQ(Doc.Dibujos[2].Tipo, QStringLiteral("PLANTA"));
    ASSERT_EQ(W.NCapas, 1);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, QStringLiteral("Malla"));
    // Nodes at 0, 5, 10 in both directions, column by column, with the model's height z = x.
    ASSERT_EQ(W.NPuntos, 9);
    for (int32_t q = 1; q <= 9; ++q) {
        EXPECT_EQ(W.PtoX[q], 5.0 * ((q - 1) / 3));
        EXPECT_EQ(W.PtoY[q], 5.0 * ((q - 1) % 3));
        EXPECT_DOUBLE_EQ(W.PtoZ[q], W.PtoX[q]);
        EXPECT_EQ(W.PtoCapa[q], 1);
    }
    EXPECT_EQ(W.NTri, 7);
    EXPECT_DOUBLE_EQ(Area_Modelo(), 100);
    // The model's drawing as it was, without the layer the run added while it computed.
    const Dibujo& d1 = Doc.Dibujos[1];
    EXPECT_EQ(d1.Puntos.NPuntos, puntos);
    EXPECT_EQ(d1.Triangulos.NTri, triangulos);
    EXPECT_EQ(d1.Capas.NCapas, 1);
}

// Answering No: the active drawing keeps its points and gains the nodes after them, with the two
// "Malla" layers, and its model becomes the grid's.
TEST(Malla_Orden, EnElMismoDibujo) {
    modelo_10x10();
    const int32_t antes = W.NPuntos;
    Guion().propiedades.push_back({false, {{1, QStringLiteral("5")}, {3, QStringLiteral("0")}}});
    Ejecuta_Orden(QStringLiteral("5404"));
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(ajuste("Nuevo"), QStringLiteral("No"));
    ASSERT_EQ(W.NPuntos, antes + 9);
    ASSERT_EQ(W.NCapas, 3);
    EXPECT_EQ(W.Capa_Datos[2].Nombre, QStringLiteral("Malla"));
    EXPECT_EQ(W.Capa_Datos[3].Nombre, QStringLiteral("Malla"));
    EXPECT_EQ(W.PtoCapa[antes + 1], 3);
    EXPECT_EQ(W.NTri, 7);
    for (int32_t t = 0; t <= W.NTri; ++t)
        for (int32_t v : {W.Tri1[t], W.Tri2[t], W.Tri3[t]}) EXPECT_GT(v, antes);
}

TEST(Malla_Orden, LoQueNoHaceNada) {
    // Cancelled: no setting written.
    modelo_10x10();
    Guion().propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("5404"));
    EXPECT_EQ(ajuste("Paso"), QStringLiteral("?"));
    EXPECT_EQ(Doc.NDibujos, 1);
    // A cell of 0 is refused in the dialog, and not written.
    Guion().propiedades.push_back({false, {{1, QStringLiteral("0")}}});
    Ejecuta_Orden(QStringLiteral("5404"));
    EXPECT_EQ(ajuste("Paso"), QStringLiteral("?"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("El tamaño de celda tiene que ser mayor que 0"));
    EXPECT_EQ(Doc.NDibujos, 1);
    // No model.
    Estado_Reiniciar();
    Obra_MDT();
    Punto_Z(0, 0, 0), Punto_Z(1, 0, 0);
    Ejecuta_Orden(QStringLiteral("5404"));
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("No hay MDT creado"));
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Malla:"));
}

// The volume caller: no dialog, no settings, the drawing named "Malla" even when one exists.
TEST(Malla_Orden, SinDialogoParaOtrosComandos) {
    modelo_10x10();
    Doc.Dibujos[1].Nombre = QStringLiteral("Malla");
    int16_t cancela = 0;
    Malla(2, cancela);
    EXPECT_EQ(cancela, 0);
    EXPECT_TRUE(Guion().formularios.empty());
    EXPECT_EQ(ajuste("Paso"), QStringLiteral("?"));
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("Malla"));
    EXPECT_EQ(W.NPuntos, 36);
}

// The proposal skips names taken by plan drawings that follow the one that matched.
TEST(Malla_Orden, NombrePropuesto) {
    modelo_10x10();
    Quiloma_Haz1();
    const char* nombres[] = {"Malla-Terreno", "X", "Malla-Terreno", "Malla1"};
    const char* tipos_d[] = {"PLANTA", "PLANTA", "SECCION", "PLANTA"};
    Doc.Dibujos.Redim_Preserve(5);
    for (int i = 0; i < 4; ++i) Doc.Dibujos[2 + i].Nombre = QString::fromUtf8(nombres[i]), Doc.Dibujos[2 + i].Tipo = QString::fromUtf8(tipos_d[i]);
    Doc.NDibujos = 5;
    Guion().propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("5404"));
    ASSERT_EQ(Guion().formularios.size(), 1u);
    EXPECT_EQ(Guion().formularios[0].campos[1].valor, QStringLiteral("Malla2"));
}
