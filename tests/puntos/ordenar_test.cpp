/*
 * Checks that sorting the points by one axis reorders the global arrays of W and renumbers
 * whatever refers to the points. The sort cases build a drawing, call Ordenar_puntos and compare
 * with values taken beforehand; polylines and triangles are compared by coordinates, because their
 * indices are expected to change. Messages are read from Guion(), where the test dialogs leave
 * them. The last case swaps whole axes instead of sorting.
 */
#include "dibujo_prueba.h"
#include "core/ordenar.h"
#include "model/puntos_ordenar.h"
#include "prueba_util.h"

#include <gtest/gtest.h>
#include <random>
#include <tuple>

using namespace qlm;
using namespace qlm::prueba;

// X goes from 30, -5, 10, 0 to -5, 0, 10, 30, so old points 1, 2, 3, 4 become 4, 1, 3, 2 and the
// polyline 3, 1, 2 must become 3, 4, 1.
TEST(Ordenar, PorXConPolilineasYTriangulosSiguiendo) {
    Dibujo_Puntos({{30, 0, 1}, {-5, 1, 2}, {10, 2, 3}, {0, 3, 4}});
    W.PtoTxt[1] = QStringLiteral("t1");
    Pol({3, 1, 2}, 1, -2);
    Triangulos({{1, 2, 3}, {2, 3, 4}, {0, 1, 2}});
    const auto pols = Polilineas_Coordenadas();
    const auto tris = Triangulos_Coordenadas();
    Ordenar_puntos(QStringLiteral("X"), 0, 0);
    for (int32_t i = 2; i <= W.NPuntos; ++i) EXPECT_LE(W.PtoX[i - 1], W.PtoX[i]);
    EXPECT_EQ(W.PtoNum[1], QStringLiteral("2")); // the name travels with its point
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("C2"));
    EXPECT_EQ(W.PtoTxt[1], QStringLiteral("t1")); // the second text stays where it was
    EXPECT_EQ(Polilineas_Coordenadas(), pols);
    // Slot 0 holds no point index, so the renumbering has to start at slot 1.
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -2);
    // The triangle holding a 0 is left untouched.
    EXPECT_EQ(std::make_tuple(W.Tri1[2], W.Tri2[2], W.Tri3[2]), std::make_tuple(0, 1, 2));
    // Six corners are the first two triangles; the third kept its indices while other points moved
    // into them.
    for (int j = 0; j < 6; ++j) EXPECT_EQ(Triangulos_Coordenadas()[size_t(j)], tris[size_t(j)]);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Puntos ordenados correctamente en X")});
    EXPECT_EQ(Guion().mostrados[0].titulo, QStringLiteral("Ordenar puntos en X:"));
}

// A large survey's arrays are moved by threads: every point keeps its name, coordinates, code and
// layer together, in the order of the index sort; the second texts stay where they were.
TEST(Ordenar, UnaObraGrandeMueveCadaPuntoEntero) {
    std::mt19937 r(4);
    const int32_t n = 60000;
    Dibujo_Puntos({{0, 0, 0}});
    Ptos_Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        // Z has only 3000 possible values for 60000 points, so ties abound and their order must
        // also match the index sort.
        W.PtoX[i] = double(r() % 100000), W.PtoY[i] = double(r() % 100000), W.PtoZ[i] = 100 + int(r() % 3000) * 0.01;
        W.PtoNum[i] = QStringLiteral("P%1").arg(i);
        W.PtoCod[i] = i % 7 ? QStringLiteral("C%1").arg(i % 50) : QString();
        W.PtoTxt[i] = QString::number(i);
        W.PtoCapa[i] = int16_t(1 + i % 2);
    }
    const Trabajo antes = W;
    Arreglo<int32_t> o;
    // o[i] is the old index of the point that belongs at position i.
    Ordena_Double_Index(n, antes.PtoZ, o);
    Ordenar_puntos(QStringLiteral("Z"), 0, -1);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t j = o[i];
        ASSERT_EQ(std::tuple(W.PtoX[i], W.PtoY[i], W.PtoZ[i], W.PtoCapa[i]),
                  std::tuple(antes.PtoX[j], antes.PtoY[j], antes.PtoZ[j], antes.PtoCapa[j])) << i;
        ASSERT_EQ(W.PtoNum[i], antes.PtoNum[j]) << i;
        ASSERT_EQ(W.PtoCod[i], antes.PtoCod[j]) << i;
        ASSERT_EQ(W.PtoTxt[i], antes.PtoTxt[i]) << i;
    }
}

TEST(Ordenar, SilencioYSinPuntos) {
    Ordenar_puntos(QStringLiteral("Y"), 0, 0);
    EXPECT_TRUE(Guion().mostrados.empty());
    Dibujo_Puntos({{0, 3, 0}, {0, 1, 0}});
    // The -1 silences the closing message, yet the sort still runs: Y 3, 1 becomes 1, 3.
    Ordenar_puntos(QStringLiteral("Y"), 0, -1);
    EXPECT_TRUE(Guion().mostrados.empty());
    EXPECT_DOUBLE_EQ(W.PtoY[1], 1);
}

TEST(Ordenar, CambiosDeEjesSonInvolutivos) {
    Dibujo_Puntos({{1, 2, 3}, {4, 5, 6}});
    CambiarX_por_Y();
    EXPECT_DOUBLE_EQ(W.PtoX[1], 2);
    EXPECT_DOUBLE_EQ(W.PtoY[1], 1);
    // This second swap restores the original axes, so the Y and Z swap starts from 4, 5, 6 and
    // gives 4, 6, 5.
    CambiarX_por_Y();
    CambiarY_por_Z();
    EXPECT_DOUBLE_EQ(W.PtoY[2], 6);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 5);
    CambiarY_por_Z();
    EXPECT_DOUBLE_EQ(W.PtoX[2], 4);
    EXPECT_DOUBLE_EQ(W.PtoY[2], 5);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 6);
}
