// Division of one polyline segment by clicks and by calls.
#include "model/poli_divide.h"
#include "prueba_poli.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace qlm;
using prueba::Pto;

namespace {

void tramo() {
    prueba::Dibujo_Puntos({{0, 0, 3}, {30, 0, 6}, {30, 30, 0}});
    prueba::Poli({1, 2, 3});
    W.Ver_Flags.Polilineas_Ver = 1;
}

} // namespace

TEST(Poli_Divide_Segmento, PartesRecordadasYOrdenDeVertices) {
    auto& g = prueba::Guion();
    tramo();
    g.entradas = {QStringLiteral("3.7")};
    Poli_Divide_Segmento(1, 1, 0, 0, 0);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Nº de partes a insertar:"));
    ASSERT_EQ(W.NPuntos, 5);
    EXPECT_NEAR(Pto(4)[0], 10, 1e-9);
    EXPECT_NEAR(Pto(4)[2], 4, 1e-9);
    EXPECT_NEAR(Pto(5)[0], 20, 1e-9);
    EXPECT_EQ(W.PtoCod[4], QStringLiteral("Z_Pol"));
    EXPECT_TRUE(W.PtoNum[4].isEmpty());
    const auto& v = W.Poli_Datos[1];
    ASSERT_EQ(v.NVertices, 5);
    const int32_t esperado[] = {1, 4, 5, 2, 3};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(v.Vertices[k], esperado[k - 1]);
    EXPECT_EQ(Division_Memoria.Partes, 4);
    // Fewer than 2 parts, or a cancelled box: nothing, and the remembered value stays.
    g.entradas = {QStringLiteral("1.9"), QString()};
    Poli_Divide_Segmento(1, 1, 0, 0, 0);
    Poli_Divide_Segmento(1, 1, 0, 0, 0);
    EXPECT_EQ(W.NPuntos, 5);
    EXPECT_EQ(Division_Memoria.Partes, 4);
}

TEST(Poli_Divide_Segmento, EspaciadoUltimoSegmentoYModeloSinTriangulos) {
    auto& g = prueba::Guion();
    tramo();
    // The last segment: the last vertex stays last; heights from a missing model are 0.
    g.entradas = {QStringLiteral("7")};
    Poli_Divide_Segmento(1, 2, 3, 0, 0);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Distancias a insertar (L=30.000m :"));
    ASSERT_EQ(W.NPuntos, 7);
    EXPECT_NEAR(Pto(7)[1], 28, 1e-9);
    for (int i = 4; i <= 7; ++i) {
        EXPECT_EQ(Pto(i)[2], 0);
        EXPECT_EQ(W.PtoCod[i], QStringLiteral("Z_Mdt"));
    }
    EXPECT_EQ(W.Poli_Datos[1].Vertices[W.Poli_Datos[1].NVertices], 3);
    EXPECT_EQ(Division_Memoria.Espaciado, 7);
    // A spacing not less than the length does nothing.
    g.entradas = {QStringLiteral("30")};
    Poli_Divide_Segmento(1, 1, 2, 0, 0);
    EXPECT_EQ(W.NPuntos, 7);
    EXPECT_EQ(Division_Memoria.Espaciado, 7);
}

TEST(Poli_Divide_Segmento, PorClicEnLaOrden) {
    tramo();
    prueba::Guion().entradas.clear();
    Ejecuta_Orden(QStringLiteral("2265"));
    // A click off the segment: the point on the segment's line as far from its first vertex.
    prueba::Clic(12, 1);
    ASSERT_EQ(W.NPuntos, 4);
    EXPECT_NEAR(Pto(4)[0], std::hypot(12.0, 1.0), 1e-6);
    EXPECT_NEAR(Pto(4)[1], 0, 1e-6);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[2], 4);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("DivideSegmento4"));
}
