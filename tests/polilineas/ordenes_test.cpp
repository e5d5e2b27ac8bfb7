// The shape commands driven as the user does: the command code, then clicks on the drawing.
#include "commands/iniciar.h"
#include "prueba_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Pto;

namespace {

// An L with sides of 100 m, east then north, on points 1 to 3, so a command's new points start at
// 4 and its polylines at 2.
void ele() {
    prueba::Dibujo_Puntos({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
    prueba::Poli({1, 2, 3});
    W.Ver_Flags.Polilineas_Ver = 1;
}

} // namespace

TEST(Ordenes_Paralelas, SegmentoPorClicsRepetidos) {
    auto& g = prueba::Guion();
    ele();
    Ejecuta_Orden(QStringLiteral("3181"));
    prueba::Clic(50, 1);
    g.entradas = {QStringLiteral("5"), QStringLiteral("7")};
    // The first click picked the side. This one takes the next scripted distance, and its place
    // south of the line sends the parallel to y = -5.
    prueba::Clic(50, -20);
    ASSERT_EQ(W.NPol, 2);
    EXPECT_NEAR(Pto(4)[1], -5, 1e-6);
    EXPECT_NEAR(Pto(5)[0], 100, 1e-6);
    // Every further click adds another parallel of the same segment.
    prueba::Clic(30, 40);
    ASSERT_EQ(W.NPol, 3);
    EXPECT_NEAR(Pto(6)[1], 7, 1e-6);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Paralela_Segm"));
}

TEST(Ordenes_Paralelas, PolilineaPorElLadoDelClic) {
    auto& g = prueba::Guion();
    ele();
    Ejecuta_Orden(QStringLiteral("3021"));
    prueba::Clic(50, 1);
    g.entradas = {QStringLiteral("10")};
    prueba::Clic(50, 30);
    ASSERT_EQ(W.NPol, 2);
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("Distancia paralela:"));
    // The click is north of the first side, so both sides shift inwards: y = 10 and x = 90 meet at
    // the new corner (90, 10).
    EXPECT_NEAR(Pto(4)[1], 10, 1e-6);
    EXPECT_NEAR(Pto(5)[0], 90, 1e-6);
    EXPECT_NEAR(Pto(6)[1], 100, 1e-6);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Ordenes_Paredes, UnaParedPorOrden) {
    ele();
    Ejecuta_Orden(QStringLiteral("5406"));
    prueba::Clic(50, 1);
    // Foot, crest and three joining lines make 5 polylines; three crest points bring the points to
    // 6.
    EXPECT_EQ(W.NPol, 5);
    EXPECT_EQ(W.NPuntos, 6);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Ordenes_Polilineas, BorrarSolaYTodas) {
    auto& g = prueba::Guion();
    ele();
    prueba::Poli({1, 3});
    Ejecuta_Orden(QStringLiteral("2221"));
    prueba::Clic(100, 50);
    ASSERT_EQ(W.NPol, 1);
    // The click lies on the L, so the two-vertex diagonal moves down to index 1. The points stay.
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(W.NPuntos, 3);
    Orden_Termina(0);
    g.respuestas = {msg::RespSi};
    Ejecuta_Orden(QStringLiteral("2225"));
    EXPECT_EQ(W.NPol, 0);
    EXPECT_EQ(W.NPuntos, 3);
}
