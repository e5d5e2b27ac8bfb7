// A closed polyline as a region: the inside emptied, the points inside selected or deleted, and
// points at the crossings of a polyline with the others.
#include "commands/iniciar.h"
#include "work/seleccion_estado.h"
#include "terrain/poli_vaciar.h"
#include "model/recorte_contorno.h"
#include "obra_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Clic;
using prueba::Pto;
using prueba::Vertices;
using V = std::vector<int32_t>;

namespace {

// A square boundary (0, 0)-(100, 100) at height 10, closed on its first point: points 1-4.
void cuadrado() {
    prueba::Plano({{0, 0, 10}, {100, 0, 10}, {100, 100, 10}, {0, 100, 10}});
    prueba::Poli({1, 2, 3, 4, 1});
}

} // namespace

TEST(Poli_Vaciar, CortaLoQueCruzaYBorraLoDeDentro) {
    cuadrado();
    Capa_Anade(QStringLiteral("Oculta"), 0, 0, 0);
    W.CapaActual = 1;
    const double p[][3] = {{-50, 50, 0},  {150, 50, 20},  // 5, 6: a line across, heights 0 and 20
                           {20, 20, 0},   {30, 30, 0},    // 7, 8: a line inside
                           {60, 60, 0},   {70, 70, 0},    // 9 inside, 10 inside on a hidden layer
                           {50, -40, 0},  {50, 100.002, 0}, {50, 140, 0}}; // 11-13: through an existing point
    for (const auto& q : p) Punto_crea(QString(), q[0], q[1], q[2], QString(), 1);
    W.PtoCapa[10] = 2;
    W.PtoCod[12] = QStringLiteral("ARQUETA");
    W.PtoTxt[9] = QStringLiteral("nota");
    prueba::Poli({5, 6}, -300);
    prueba::Poli({7, 8});
    prueba::Poli({11, 12, 13});
    W.Poli_Datos[4].Capa = 1;
    Ejecuta_Orden(QStringLiteral("5401"));
    Clic(50, 1);

    // Points 7, 8 and 9 went (11..13 became 8..10, the hidden 10 became 7).
    ASSERT_EQ(W.NPuntos, 13);
    EXPECT_EQ(Pto(7)[0], 70) << "a hidden point inside stays";
    EXPECT_EQ(W.PtoCod[9], QStringLiteral("ARQUETA")) << "a reused point keeps its code";
    ASSERT_EQ(W.NPol, 5) << "the boundary, two pieces of each crossing line; the inside line went";
    // The line across: its first piece keeps the number and kind, the second is plain.
    EXPECT_EQ(Vertices(2), (V{5, 11}));
    EXPECT_EQ(prueba::Tipo(2), -300);
    EXPECT_EQ(Vertices(4), (V{12, 6}));
    EXPECT_EQ(prueba::Tipo(4), 0);
    EXPECT_EQ(W.PtoCod[11], QStringLiteral("Rec"));
    EXPECT_EQ(Pto(11), (std::array<double, 3>{0, 50, 10})) << "inserted: the boundary's height";
    // The line through the existing point: cut at the new crossing and at the point reused.
    EXPECT_EQ(Vertices(3), (V{8, 13}));
    EXPECT_EQ(Vertices(5), (V{9, 10}));
    // The new crossings are vertices of the boundary; the reused point is not.
    EXPECT_EQ(Vertices(1), (V{1, 13, 2, 12, 3, 4, 11, 1}));
    EXPECT_TRUE(W.PtoTxt[12].isEmpty());
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Poli_Vaciar, ContornoAbiertoNoCambiaNada) {
    prueba::Plano({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {50, 50, 0}});
    prueba::Poli({1, 2, 3});
    const auto antes = W.Poli_Datos;
    Ejecuta_Orden(QStringLiteral("5401"));
    Clic(50, 1);
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("La polilinea nº 1 no está cerrada "));
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.Poli_Datos, antes);
}

TEST(Poli_Vaciar, EnTresDLosCrucesTomanLaCotaDelContorno) {
    cuadrado();
    W.PtoZ[1] = 0;
    W.PtoZ[4] = 100;                       // the west side rises from 0 to 100
    Punto_crea(QString(), -50, 30, 7, QString(), 1);
    Punto_crea(QString(), 50, 30, 7, QString(), 1);
    prueba::Poli({5, 6});
    Poli_Vacia(1, -1);
    ASSERT_EQ(W.NPuntos, 6) << "point 6 lay inside";
    EXPECT_EQ(Pto(6), (std::array<double, 3>{0, 30, 30}));
    EXPECT_EQ(Vertices(2), (V{5, 6}));
}

TEST(Poli_Vaciar, PuntosDentroSeleccionados) {
    cuadrado();
    Capa_Anade(QStringLiteral("Oculta"), 0, 0, 0);
    for (double x : {10.0, 50.0, 150.0, 60.0}) Punto_crea(QString(), x, 50, 0, QString(), 1);
    W.PtoCapa[8] = 2;
    auto& s = Seleccion;
    s.SelPto.Redim(1);
    s.SelPto[1] = 6;
    s.NSelPto = 1;
    Ejecuta_Orden(QStringLiteral("9059"));
    Clic(50, 1);
    // Added in index order after the point already selected; the corner at the region's least X
    // and Y lies on the edge the region counts as inside.
    ASSERT_EQ(s.NSelPto, 3);
    EXPECT_EQ(s.SelPto[1], 6);
    EXPECT_EQ(s.SelPto[2], 1);
    EXPECT_EQ(s.SelPto[3], 5);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_TRUE(W.PtoTxt[6].isEmpty());
}

TEST(Poli_Vaciar, BorrarPuntosFueraODentro) {
    cuadrado();
    for (double x : {10.0, 150.0, 60.0}) Punto_crea(QString(), x, 50, 0, QString(), 1);
    Ejecuta_Orden(QStringLiteral("2124"));
    Clic(50, 1);
    ASSERT_EQ(W.NPuntos, 6);
    EXPECT_EQ(Pto(6)[0], 60);
    Ejecuta_Orden(QStringLiteral("2125"));
    Clic(50, 1);
    EXPECT_EQ(W.NPuntos, 4) << "the boundary's own points are never deleted";
}

TEST(Poli_Cruces, PuntosEnLosCrucesConLaCotaDeLaPolilinea) {
    prueba::Plano({{0, 0, 0}, {100, 0, 10}, {20, -10, 5}, {20, 10, 5}, {60, -10, 5}, {60, 10, 5}, {80, -10, 0},
                   {80, 10, 0}});
    Capa_Anade(QStringLiteral("Oculta"), 0, 0, 0);
    prueba::Poli({1, 2});
    prueba::Poli({3, 4});
    prueba::Poli({5, 6});
    prueba::Poli({7, 8});
    for (int i = 1; i <= 3; ++i) W.Poli_Datos[i].Capa = 1;
    Ejecuta_Orden(QStringLiteral("3061"));
    Clic(10, 1);
    ASSERT_EQ(W.NPuntos, 10) << "none on the hidden polyline";
    EXPECT_EQ(Pto(9), (std::array<double, 3>{20, 0, 2}));
    EXPECT_EQ(Pto(10), (std::array<double, 3>{60, 0, 6}));
    EXPECT_EQ(W.PtoCod[10], QStringLiteral("X"));
    Clic(10, 1);
    EXPECT_EQ(W.NPuntos, 12) << "the command stays, and makes them again";
}

TEST(Poli_Cruces, PuntoEnPoligonoSobreLaReticulaDeCentimetros) {
    const std::vector<double> X{0, 0, 10, 10, 0, 0}, Y{0, 0, 0, 10, 10, 0};
    EXPECT_TRUE(Pto_en_Poligono(X, Y, 5, 5, 5));
    EXPECT_FALSE(Pto_en_Poligono(X, Y, 5, 15, 5));
    EXPECT_TRUE(Pto_en_Poligono(X, Y, 5, 0.004, 5)) << "0.4 cm rounds onto the edge of least X";
    EXPECT_FALSE(Pto_en_Poligono(X, Y, 5, -0.006, 5));
}
