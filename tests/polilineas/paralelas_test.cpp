// The offset of whole polylines and of one segment, as the commands and the wall builder use it.
#include "model/poli_paralelas.h"
#include "prueba_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Pto;

namespace {

void cerca(int32_t i, double x, double y, double z) {
    const auto p = Pto(i);
    EXPECT_NEAR(p[0], x, 1e-6) << "point " << i;
    EXPECT_NEAR(p[1], y, 1e-6) << "point " << i;
    EXPECT_NEAR(p[2], z, 1e-9) << "point " << i;
}

} // namespace

TEST(Paralela_a_Pol, AbiertaConDistanciaDada) {
    prueba::Dibujo_Puntos({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {20, 10, 4}});
    prueba::Poli({1, 2, 3, 4});
    double d = 2;
    Paralela_a_Pol(1, d, -1, -1);
    ASSERT_EQ(W.NPol, 2);
    ASSERT_EQ(W.NPuntos, 8);
    const auto& p = W.Poli_Datos[2];
    ASSERT_EQ(p.NVertices, 4);
    EXPECT_EQ(p.Vertices[0], 0);
    EXPECT_EQ(p.Color, 0);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.Vertices[k], 4 + k);
    cerca(5, 0, -2, 1);
    cerca(6, 12, -2, 2);
    cerca(7, 12, 8, 3);
    cerca(8, 20, 8, 4);
    EXPECT_TRUE(prueba::Guion().mostrados.empty());
}

TEST(Paralela_a_Pol, CerradaEmpiezaEnLaEsquinaDelSegundoVertice) {
    prueba::Dibujo_Puntos({{0, 0, 5}, {0, 10, 6}, {10, 10, 7}, {10, 0, 8}});
    prueba::Poli({1, 2, 3, 4, 1});
    double d = 1;
    Paralela_a_Pol(1, d, -1, -1);
    ASSERT_EQ(W.NPuntos, 8);
    const auto& p = W.Poli_Datos[2];
    ASSERT_EQ(p.NVertices, 5);
    EXPECT_EQ(p.Vertices[5], p.Vertices[1]);
    cerca(5, 1, 9, 6);   // clockwise: inside
    cerca(8, 1, 1, 5);   // the corner of the first vertex, with the closing vertex's height
}

TEST(Paralela_a_Pol, PreguntaLaDistancia) {
    auto& g = prueba::Guion();
    prueba::Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}});
    prueba::Poli({1, 2});
    // The caller's sign stays: -3 asked, 5 typed, 5 m on the left; the variable receives 5.
    double d = -3;
    g.entradas = {QStringLiteral("5")};
    Paralela_a_Pol(1, d, 0, -1);
    EXPECT_EQ(d, 5);
    ASSERT_EQ(W.NPol, 2);
    cerca(3, 0, 5, 0);
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Distancia paralela:"));
    // 0, letters and an empty or cancelled answer create nothing; index 0 still asks.
    for (const QString& r : {QStringLiteral("0"), QStringLiteral("abc"), QString(), QStringLiteral("")}) {
        d = 2;
        g.entradas = {r};
        Paralela_a_Pol(1, d, 0, -1);
    }
    d = 2;
    g.entradas = {QStringLiteral("4")};
    Paralela_a_Pol(0, d, 0, -1);
    EXPECT_EQ(g.mostrados.size(), 6u);
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_TRUE(g.informes.empty());
}

TEST(Paralela_a_Pol, CapaActualFueraDeRangoYErrores) {
    prueba::Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}});
    Capa_Anade(QStringLiteral("B"), -1, 0, 0);
    prueba::Poli({1, 2});
    W.CapaActual = 7;
    double d = 1;
    Paralela_a_Pol(1, d, -1, -1);
    EXPECT_EQ(W.CapaActual, 2);
    EXPECT_EQ(W.Poli_Datos[2].Capa, 2);
    EXPECT_EQ(W.PtoCapa[3], 2);
    // A one-vertex polyline and an index beyond NPol are reported, nothing is made.
    prueba::Poli({1});
    const int32_t npol = W.NPol;
    Paralela_a_Pol(npol, d, -1, -1);
    Paralela_a_Pol(npol + 1, d, -1, -1);
    EXPECT_EQ(W.NPol, npol);
    ASSERT_EQ(prueba::Guion().informes.size(), 2u);
}

TEST(Paralela_Segmento, LadoDelClicYDistanciaOfrecida) {
    auto& g = prueba::Guion();
    prueba::Dibujo_Puntos({{0, 0, 1}, {10, 0, 2}});
    int lado = 0;
    double s = 0, xf = 0, yf = 0;
    Paralela_Lado(0, 0, 10, 0, 4, -3, lado, s, xf, yf);
    EXPECT_EQ(lado, 1);
    EXPECT_NEAR(s, 3, 1e-12);
    EXPECT_NEAR(xf, 4, 1e-12);
    // The offered text is the click's distance; a negative answer goes to the other side.
    g.entradas = {QStringLiteral("-2")};
    Paralela_Segmento(1, 2, 4, -3);
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(W.NPol, 1);
    cerca(3, 0, 2, 1);
    cerca(4, 10, 2, 2);
    // An empty answer: nothing; 0: two points on the ends and a polyline between them.
    g.entradas = {QString()};
    Paralela_Segmento(1, 2, 4, 3);
    EXPECT_EQ(W.NPol, 1);
    g.entradas = {QStringLiteral("0")};
    Paralela_Segmento(1, 2, 4, 3);
    EXPECT_EQ(W.NPol, 2);
    cerca(6, 10, 0, 2);
    // A click on the line proposes 0.000.
    Paralela_Lado(0, 0, 10, 0, 5, 0, lado, s, xf, yf);
    EXPECT_EQ(s, 0);
}
