// Extend, trim, prolong and intersect, driven by the command codes and clicks.
#include "commands/iniciar.h"
#include "model/poli_cortes.h"
#include "view/poli_edicion_estado.h"
#include "obra_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Clic;
using prueba::Pto;
using prueba::Vertices;
using V = std::vector<int32_t>;

TEST(Poli_Alargar, HastaElBordeAlargaOAcorta) {
    prueba::Plano({{100, -100, 0}, {100, 100, 0}, {0, 0, 7}, {50, 0, 7}, {50, 50, 0}, {0, 80, 0}, {50, 80, 0},
                   {60, 95, 0}, {0, 40, 0}, {150, 40, 0}});
    prueba::Poli({1, 2});
    prueba::Poli({3, 4});
    prueba::Poli({4, 5});
    prueba::Poli({6, 7, 8});
    prueba::Poli({9, 10});
    Ejecuta_Orden(QStringLiteral("3163"));
    Clic(100, -50);                        // the boundary
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pol_alargar1"));
    Clic(45, 1);                           // near (50, 0): extended
    EXPECT_EQ(Pto(4), (std::array<double, 3>{100, 0, 7})) << "the point moves; its height stays";
    EXPECT_EQ(Vertices(3), (V{4, 5})) << "the other polyline through it follows";
    Clic(140, 41);                         // near (150, 40): shortened back to the boundary
    EXPECT_EQ(Pto(10)[0], 100);
    Clic(40, 81);                         // segment 6-7 picked nearer 7: the interior vertex moves
    EXPECT_EQ(Pto(7)[0], 100);
    EXPECT_EQ(Pto(7)[1], 80);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pol_alargar1")) << "every click extends another";
}

TEST(Poli_Alargar, CasiParalelaNoInventaUnCruce) {
    // The boundary's line meets the segment's line some 2e10 m away: no crossing on the boundary.
    prueba::Plano({{0, 1, 0}, {20, 1.000000001, 0}, {0, -20, 0}, {10, -20, 0}});
    prueba::Poli({1, 2});
    prueba::Poli({3, 4});
    Ejecuta_Orden(QStringLiteral("3163"));
    Clic(10, 1);
    Clic(9, -19);
    EXPECT_EQ(Pto(4)[0], 10);
    EXPECT_EQ(Pto(4)[1], -20);
}

TEST(Poli_Alargar, HastaElRayoSinLimites) {
    prueba::Plano({{100, -100, 0}, {100, 100, 0}, {0, 500, 0}, {50, 500, 0}});
    prueba::Poli({1, 2});
    prueba::Poli({3, 4});
    Ejecuta_Orden(QStringLiteral("3165"));
    Clic(100, 0);
    EXPECT_EQ(Poli_Edicion.Rayo_Visible, -1);
    Clic(45, 501);
    EXPECT_EQ(Pto(4)[0], 100) << "the guide line is unbounded";
    EXPECT_EQ(Pto(4)[1], 500);
    Orden_Termina(0);
    EXPECT_EQ(Poli_Edicion.Rayo_Visible, 0);
}

namespace {

// A U-shaped cutter whose legs stand at x = 200 and x = 100 (in that vertex order), and the
// polyline to trim along y = 0 with heights 0 at x = 0 and 30 at x = 300.
void cortador_y_recta() {
    prueba::Plano({{200, -100, 0}, {200, 100, 0}, {100, 100, 0}, {100, -100, 0}, {0, 0, 0}, {300, 0, 30}});
    prueba::Poli({1, 2, 3, 4});
    prueba::Poli({5, 6});
}

} // namespace

TEST(Poli_Recortar, DosCortesPartenEnDos) {
    cortador_y_recta();
    Ejecuta_Orden(QStringLiteral("3164"));
    Clic(150, 99);                         // the cutter's top
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pol_Recortar1"));
    Clic(150, 2);                          // between the crossings, off the line by 2 m
    ASSERT_EQ(W.NPol, 3);
    EXPECT_EQ(Vertices(2), (V{5, 7}));
    EXPECT_EQ(Vertices(3), (V{8, 6}));
    EXPECT_EQ(prueba::Tipo(3), 0);
    EXPECT_EQ(Pto(7), (std::array<double, 3>{100, 0, 10})) << "on the segment, height interpolated";
    EXPECT_EQ(Pto(8), (std::array<double, 3>{200, 0, 20}));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pol_Recortar1"));
}

TEST(Poli_Recortar, UnCorteQuitaHastaElFinal) {
    cortador_y_recta();
    prueba::Poli({6, 1});                  // point 6 is shared: it stays
    Ejecuta_Orden(QStringLiteral("3164"));
    Clic(150, 99);
    Clic(250, 1);                          // the nearest crossing before the click is at x = 200
    ASSERT_EQ(W.NPol, 3);
    EXPECT_EQ(Vertices(2), (V{5, 7}));
    EXPECT_EQ(Pto(7)[0], 200);
    EXPECT_EQ(W.NPuntos, 7);
}

TEST(Poli_Recortar, ElCorteMasCercanoSeguidoLaPolilinea) {
    // Crossings on other segments of the same side: the nearer one along the polyline wins,
    // whatever the order in which the cutter's segments meet them.
    prueba::Plano({{200, -100, 0}, {200, 100, 0}, {100, 100, 0}, {100, -100, 0}, {0, 0, 0}, {50, 0, 0},
                   {150, 0, 0}, {250, 0, 0}, {300, 0, 0}});
    prueba::Poli({1, 2, 3, 4});
    prueba::Poli({5, 6, 7, 8, 9});
    Ejecuta_Orden(QStringLiteral("3164"));
    Clic(150, 99);
    Clic(280, 1);
    ASSERT_EQ(W.NPol, 2);
    ASSERT_EQ(W.NPuntos, 8) << "the points of the removed vertices go";
    EXPECT_EQ(Vertices(2), (V{5, 6, 7, 8}));
    EXPECT_EQ(Pto(8)[0], 200);
}

TEST(Poli_Prolongar, PorUnaDistanciaTecleada) {
    auto& g = prueba::Guion();
    prueba::Plano({{0, 0, 3}, {10, 0, 3}, {10, 30, 0}});
    prueba::Poli({1, 2});
    prueba::Poli({2, 3});
    Ejecuta_Orden(QStringLiteral("3167"));
    g.entradas = {QStringLiteral("2,5")};
    Clic(8, -1);
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("Distancia a Prolongar"));
    EXPECT_NEAR(Pto(2)[0], 12.5, 1e-9);
    EXPECT_NEAR(Pto(2)[1], 0, 1e-9);
    EXPECT_EQ(Pto(2)[2], 3);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Poli_Intersecar, PuntoEnElCruceDeLasRectas) {
    prueba::Plano({{0, 0, 4}, {10, 0, 4}, {20, -30, 9}, {20, -20, 9}});
    prueba::Poli({1, 2});
    prueba::Poli({3, 4});
    Ejecuta_Orden(QStringLiteral("3166"));
    Clic(5, 1);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Intercc_2_Segem1"));
    Clic(21, -25);
    ASSERT_EQ(W.NPuntos, 5);
    EXPECT_EQ(Pto(5), (std::array<double, 3>{20, 0, 0}));
    EXPECT_EQ(W.PtoCod[5], QStringLiteral("Inters"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // The same segment twice: parallel lines, no point.
    Ejecuta_Orden(QStringLiteral("3166"));
    Clic(5, 1);
    Clic(6, 1);
    EXPECT_EQ(W.NPuntos, 5);
}

TEST(Poli_Cortes, CruceDeRectasRelativo) {
    double x = 0, y = 0;
    // Far from the origin (UTM northings) the test is relative to the lines' lengths.
    EXPECT_TRUE(Cruce_Rectas(500000, 9999990, 500010, 9999990, 500005, 9999980, 500005, 9999985, x, y));
    EXPECT_NEAR(x, 500005, 1e-6);
    EXPECT_NEAR(y, 9999990, 1e-6);
    EXPECT_FALSE(Cruce_Rectas(0, 0, 10, 0, 0, 1, 10, 1, x, y));
    EXPECT_FALSE(Cruce_Rectas(0, 0, 0, 0, 0, 1, 10, 1, x, y));
}
