// Fillet polylines painted with their corners rounded, and the "R=" radius codes.
#include "platform/picture.h"
#include "prueba_poli.h"
#include "view/pinta_acuerdos.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Radio_Codigo, SoloMayusculaYValorPositivo) {
    const std::pair<const char*, double> casos[] = {
        {"R=25 muro", 25}, {"R=12,5", 12.5}, {"R=12.5", 12.5}, {"r=5", 0}, {"R=0", 0},
        {"R=-3", 0}, {"R=x", 0}, {" R=5", 0}, {"", 0},
    };
    for (const auto& [codigo, radio] : casos) EXPECT_EQ(Radio_Codigo(QString::fromUtf8(codigo)), radio) << codigo;
}

TEST(Pol_Arcos_Vertices, RedondeaLaEsquinaAlPintar) {
    prueba::Dibujo_Puntos({{100, 100, 0}, {300, 100, 0}, {300, 300, 0}});
    prueba::Poli({1, 2, 3}, -1);
    W.PtoCod[2] = QStringLiteral("R=50");
    const auto L = Pol_Acuerdo_Linea(1);
    ASSERT_EQ(L.Marcas.size(), 2u);
    EXPECT_NEAR(L.Marcas[0].X, 250, 1e-6);
    // The code with a decimal comma gives the same line.
    W.PtoCod[2] = QStringLiteral("R=50,0");
    EXPECT_EQ(Pol_Acuerdo_Linea(1).Puntos.size(), L.Puntos.size());

    Picture img(800, 1000);
    img.BackColor = RGB(0, 0, 0);
    img.Cls();
    img.ForeColor = RGB(255, 255, 255);
    Pol_Arcos_Vertices(1, img);
    // The corner itself stays empty; the arc's middle (centre 250,150, radius 50) is drawn.
    // Any lit pixel within one pixel of the place.
    const auto en = [&](double x, double y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (img.Point(int(Pantalla_X(x)) + dx, int(Pantalla_Y(y)) + dy) != RGB(0, 0, 0)) return RGB(1, 1, 1);
        return RGB(0, 0, 0);
    };
    EXPECT_EQ(en(300, 100), RGB(0, 0, 0));
    EXPECT_NE(en(250 + 50 * std::sqrt(0.5), 150 - 50 * std::sqrt(0.5)), RGB(0, 0, 0));
    EXPECT_NE(en(150, 100), RGB(0, 0, 0));
}
