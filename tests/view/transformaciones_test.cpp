#include "view/sel_estado.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

void vista(double x0, double y0, double escala, double alto, double k = 1) {
    auto& v = W.Vista_Estado;
    v.X0 = x0;
    v.Y0 = y0;
    v.Escala = escala;
    v.Alto_Pantalla = alto;
    v.K = k;
}

} // namespace

TEST(Transformaciones, EscalaCeroLlevaTodoAlOrigen) {
    vista(10, 10, 0, 500);
    EXPECT_EQ(Pantalla_X(1234.5), 0);
    EXPECT_EQ(Pantalla_Y(-99.0), 0);
}

TEST(Transformaciones, RedondeoHaciaMenosInfinitoYAcotado) {
    vista(0, 0, 2.0, 500);
    struct Caso {
        double x;
        int32_t px;
    } casos[] = {
        {-1.0, -1},          // half a pixel left of the origin: -1, not 0
        {3.9, 1},
        {80000.0, 32000},    // 40000 px away
        {-80000.0, -32000},
        {1e10, 0},           // beyond the 32-bit range: 0, not the clamp
        {-1e10, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(Pantalla_X(c.x), c.px) << c.x;
    EXPECT_EQ(Pantalla_Y(-80000.0), 32000);
    EXPECT_EQ(Pantalla_Y(1e10), 0);
}

TEST(Transformaciones, YConRelacionVerticalYVuelta) {
    vista(0, 100, 0.5, 400, 2);
    // One pixel's worth of height is drawn two pixels high.
    EXPECT_EQ(Pantalla_Y(100.0) - Pantalla_Y(100.5), 2);
    for (double y : {100.0, 123.4, 187.25}) EXPECT_NEAR(YrOr(Pantalla_Y(y)), y, 0.5 / 2 + 1e-9);
    // A fractional picture height rounds half to even.
    vista(0, 0, 1, 100.5);
    EXPECT_EQ(Pantalla_Y(0.0), 100);
    vista(0, 0, 1, 101.5);
    EXPECT_EQ(Pantalla_Y(0.0), 102);
}

TEST(Transformaciones, KCeroSeGuardaComoUno) {
    vista(0, 0, 1, 100, 0);
    EXPECT_EQ(Pantalla_Y(10.0), 90);
    EXPECT_EQ(W.Vista_Estado.K, 1.0);
    W.Vista_Estado.K = 0;
    EXPECT_DOUBLE_EQ(YrOr(90), 10.0);
    EXPECT_EQ(W.Vista_Estado.K, 1.0);
}

TEST(Transformaciones, OrtoDaUnidadesEnteras) {
    vista(0, 0, 0.1, 1000);
    EXPECT_NEAR(XrOr(127), 12.7, 1e-9);
    Captura.Panel_Orto = true;
    EXPECT_EQ(XrOr(127), 12);
    W.Vista_Estado.X0 = -25.0;
    EXPECT_EQ(XrOr(127), -13);             // world -12.3
    EXPECT_EQ(YrOr(1000 - 127), 12);
}

TEST(Transformaciones, RecorteDeSegmentos) {
    struct Caso {
        double x1, y1, x2, y2;
        bool dentro;
        double rx1, ry1, rx2, ry2;
    } casos[] = {
        {2, 2, 8, 8, true, 2, 2, 8, 8},
        {-10, 5, 20, 5, true, 0, 5, 10, 5},
        {-10, -10, 20, 20, true, 0, 0, 10, 10},
        {-10, 20, 20, 30, false, 0, 0, 0, 0},
        {5, -1e12, 5, 1e12, true, 5, 0, 5, 10},
    };
    for (auto c : casos) {
        const bool r = Recorta_Segmento(c.x1, c.y1, c.x2, c.y2, 0, 0, 10, 10);
        ASSERT_EQ(r, c.dentro);
        if (!r) continue;
        EXPECT_NEAR(c.x1, c.rx1, 1e-6);
        EXPECT_NEAR(c.y1, c.ry1, 1e-6);
        EXPECT_NEAR(c.x2, c.rx2, 1e-6);
        EXPECT_NEAR(c.y2, c.ry2, 1e-6);
    }
}

// A line whose both ends lie far outside the picture must still cross it where it really runs;
// drawn through the clamped pixels it would miss the picture entirely.
TEST(Transformaciones, LineaQueCruzaLaVistaSeDibujaEnSuSitio) {
    Picture pic(200, 100);
    pic.BackColor = 0;
    pic.Cls();
    vista(0, 0, 1, 100);
    const int32_t rojo = RGB(255, 0, 0);
    Linea_Mundo(pic, -99900, -99950, 100100, 100050, rojo);  // Y = X - 50
    EXPECT_EQ(pic.Point(100, 50), rojo);
    EXPECT_EQ(pic.Point(60, 90), rojo);
    EXPECT_EQ(pic.Point(100, 10), 0);
}
