#include "pinta_prueba.h"
#include "view/pinta_rectangulos.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Bisectriz, AnglesAndBisectors) {
    struct Caso { double x1, y1, x2, y2, angulo, bis; };
    // vertex at the origin; azimuth 0 is north (+Y)
    for (auto c : {Caso{0, 1, 0, -1, 200, 100},          // straight: angle 200, bisector A1 + 100
                   Caso{0, 1, 0, 2, 0, 0},                // same ray
                   Caso{1, 0, 0, 1, 300, 250}}) {         // A1 100, A2 0: clockwise 300
        double a, b;
        Bisectriz(c.x1, c.y1, 0, 0, c.x2, c.y2, a, b);
        EXPECT_NEAR(a, c.angulo, 1e-9);
        EXPECT_NEAR(b, c.bis, 1e-9);
    }
    double a, b;
    QPointF p(1, 0), q(std::sin(99 * M_PI / 200), std::cos(99 * M_PI / 200));
    Bisectriz(p.x(), p.y(), 0, 0, q.x(), q.y(), a, b);   // A2 = A1 - 1
    EXPECT_NEAR(a, 399, 1e-9);
    EXPECT_NEAR(b, 299.5, 1e-9);
    double d1, d2;
    EXPECT_NEAR(Bisectriz2(1, 0, 0, 0, 0, 1, d1, d2), 100, 1e-9);
    EXPECT_NEAR(Bisectriz2(0, 1, 0, 0, 1, 0, d1, d2), 100, 1e-9);
    EXPECT_NEAR(Bisectriz2(0, 3, 0, 0, 0, -4, d1, d2), 200, 1e-9);
    EXPECT_EQ(d1, 3);
    EXPECT_EQ(d2, 4);
}

TEST(Rectangulo_3P, FiguresStoredOnlyWhenAsked) {
    Vista_Pon();
    Picture pic = Lienzo_Negro();
    // base from P3 (0, 0) to P2 (100, 0), cursor P1 at (60, 20)
    Dos_Puntos_Traza(pic, 60, 20, 100, 0, 0, 0, 1, true);
    auto& r = Rectangulos_Estado.Rectangulo_3P;
    EXPECT_NEAR(r.Eje_Fin.x(), 60, 1e-9);
    EXPECT_NEAR(r.Eje_Fin.y(), 0, 1e-9);
    EXPECT_NEAR(r.Semiancho, 20, 1e-9);
    EXPECT_NEAR(r.Largo, 60, 1e-9);
    EXPECT_EQ(r.Sentido, 0);
    Dos_Puntos_Traza(pic, 10, 50, 100, 0, 0, 0, 1, false);
    EXPECT_NEAR(r.Semiancho, 20, 1e-9);
    Dos_Puntos_Area(pic, 60, 20, 100, 0, 0, 0, true);
    EXPECT_NEAR(r.Esquinas[1].y(), 20, 1e-9);   // P3 carried by F -> P1
    EXPECT_NEAR(r.Esquinas[2].x(), 100, 1e-9);
    EXPECT_EQ(Pixel(pic, 50, 180), RGB(255, 255, 255));   // the far side through the cursor
}
