// The distance and angle overlay of a pending pair, and the guide lines and nearer ends.
#include "model/dos_punen.h"
#include "prueba_poli.h"
#include "view/figura_goma.h"
#include "work/vista.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

size_t figuras() { return Pic_Dibujo().Superpuestos().size(); }

void lienzo() {
    prueba::Dibujo_Puntos({});
    Pic_Dibujo().Redimensiona(800, 1000);
    Pic_Dibujo().Cls();
    Inter.Goma_Forma = 0;
}

} // namespace

TEST(Dos_punen, FigurasQueSeBorranAlMoverse) {
    lienzo();
    Dos_punen(100, 100, 200, 100, 0);
    const size_t una = figuras();
    EXPECT_GT(una, 0u);
    EXPECT_EQ(Inter.Texto_Distancia, QStringLiteral("100.000"));
    EXPECT_EQ(Inter.Texto_Angulo, QStringLiteral("0.0000"));
    EXPECT_TRUE(Inter.Lineas_Guia[1].Visible);
    // The next position erases the old figures and draws the new ones.
    Dos_punen(100, 100, 100, 250, 0);
    EXPECT_EQ(figuras(), una);
    EXPECT_EQ(Inter.Texto_Distancia, QStringLiteral("150.000"));
    EXPECT_EQ(Inter.Texto_Angulo, QStringLiteral("100.0000"));
    // A zero-length pair, or the first point moved alone, changes nothing.
    const auto antes = Pic_Dibujo().Superpuestos();
    Dos_punen(100, 250, 100, 250, 0);
    Dos_punen(50, 50, 100, 250, 0);
    EXPECT_EQ(Pic_Dibujo().Superpuestos(), antes);
    EXPECT_EQ(Medida.Segmento_Medido[0], 100);
    // After a full redraw (picture cleared) nothing is erased: no ghost is left.
    Pic_Dibujo().Cls();
    ++Vista.Redibujo_Contador;
    Dos_punen(100, 100, 300, 100, 0);
    EXPECT_EQ(figuras(), una);
    // Erase mode takes the figures away.
    Dos_punen(100, 100, 300, 100.001, -1);
    EXPECT_EQ(figuras(), 0u);
}

TEST(Dos_punen, TextosTecleadosYSoloLinea) {
    lienzo();
    Inter.Dist_Ang_Tecleado = 2;
    Inter.Texto_Distancia = QStringLiteral("12");
    Dos_punen(0, 0, 30, 40, 0);
    EXPECT_EQ(Inter.Texto_Distancia, QStringLiteral("12"));
    EXPECT_GT(Medida.Dist_Caja_X, -10000);
    Inter.Dist_Ang_Tecleado = 0;
    Inter.Goma_Forma = 1;
    const double caja = Medida.Dist_Caja_X;
    Dos_punen(0, 0, 60, 80, 0);
    EXPECT_EQ(Medida.Dist_Caja_X, caja);
    EXPECT_EQ(Inter.Texto_Distancia, QStringLiteral("12"));
    EXPECT_EQ(Inter.Lineas_Guia[1].X2, Pantalla_X(60));
}

TEST(Dibuja_Paralela_2P, LadoDeLaCota) {
    lienzo();
    QString t;
    double xm = 0, ym = 0;
    // Azimuth 100 (east) on side -1: the dimension line lies to the north; 300 (west) on +1: north too.
    Dibuja_Paralela_2P(0, 0, 10, 0, t, xm, ym);
    EXPECT_NEAR(ym, 50, 1e-9);
    Dibuja_Paralela_2P(10, 0, 0, 0, t, xm, ym);
    EXPECT_NEAR(ym, 50, 1e-9);
    EXPECT_EQ(t, QStringLiteral("10.000"));
    EXPECT_EQ(Angulo_desde_X(350), 150);
    EXPECT_EQ(Angulo_desde_X(30), 70);
}

TEST(Pinta_dos_rectas, UnirYExtremoCercano) {
    prueba::Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    Medida.Pol_Actual_Indice = prueba::Poli({1, 2});
    // A pointer as far from both ends takes the last vertex.
    Dos_puntos_Linea(5, 3);
    EXPECT_EQ(Medida.Extremo_Inicial_Cercano, 0);
    Dos_puntos_Linea(1, 3);
    EXPECT_EQ(Medida.Extremo_Inicial_Cercano, -1);
    Inter.Pol_Unir = QStringLiteral("Unir");
    int32_t p = 3, q = 3;
    Pinta_dos_rectas(p, q, 12, 5);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(q, 2);
    EXPECT_TRUE(Inter.Lineas_Guia[1].Visible);
    EXPECT_FALSE(Inter.Lineas_Guia[0].Visible);
    // Two points: both guide lines, and the segment between them when asked.
    Inter.Pol_Unir.clear();
    Medida.Segmento_Visible = 1;
    p = 1;
    q = 3;
    Pinta_dos_rectas(p, q, 5, 5);
    EXPECT_TRUE(Inter.Lineas_Guia[0].Visible);
    EXPECT_EQ(Inter.Lineas_Guia[2].X1, Pantalla_X(20));
    // A tie between the two vertices of a segment keeps their order.
    Medida.Vertice_Cercano = 1;
    Medida.Vertice_Lejano = 2;
    Dos_puntos_Circulo(1, 5, 1);
    EXPECT_EQ(Medida.Vertice_Cercano, 1);
    Dos_puntos_Circulo(1, 9, 1);
    EXPECT_EQ(Medida.Vertice_Cercano, 2);
}
