// The polyline bar while a polyline is drawn: typed vertices, undo, close, delete, and the points
// made for the polyline being the only ones it takes away.
#include "commands/iniciar.h"
#include "model/poli_barra.h"
#include "obra_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Clic;
using prueba::Pto;
using prueba::Vertices;
using V = std::vector<int32_t>;

// Answers queued in g.entradas are used up in order by the input boxes each tool opens, so they
// must be queued before the tool runs.
TEST(Poli_Barra, VerticesTecleados) {
    auto& g = prueba::Guion();
    prueba::Plano({});
    Ejecuta_Orden(QStringLiteral("2211"));
    // In coordinates the comma separates fields just as a space does: "10,5 20" is X 10, Y 5, Z
    // 20. The final "0 0" ends the entry and makes no point.
    g.entradas = {QStringLiteral("10,5 20"), QStringLiteral("30 5 1 99"), QStringLiteral("0 0")};
    BPol_Tool(QStringLiteral("AbsXY"));
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(Vertices(1), (V{1, 2}));
    EXPECT_EQ(Pto(1), (std::array<double, 3>{10, 5, 20}));
    EXPECT_EQ(Pto(2), (std::array<double, 3>{30, 5, 1})) << "a fourth field is not read";
    EXPECT_EQ(g.mostrados.back().titulo, QStringLiteral("Coordenadas Absolutas: X Y [Z]"));

    // Angles are in gons, clockwise from +Y: from (30, 5), 100 gons and 10 m lead to (40, 5), then
    // 0 gons and 10 m to (40, 15). The height 2 adds to the previous 1, giving 3, and the empty
    // answer ends the series.
    g.entradas = {QStringLiteral("100 10"), QStringLiteral("0 10 2"), QString()};
    BPol_Tool(QStringLiteral("AngDist"));
    EXPECT_NEAR(Pto(3)[0], 40, 1e-6);
    EXPECT_NEAR(Pto(3)[1], 5, 1e-6);
    EXPECT_NEAR(Pto(4)[0], 40, 1e-6);
    EXPECT_NEAR(Pto(4)[1], 15, 1e-6);
    EXPECT_EQ(Pto(4)[2], 3) << "heights relative to the last vertex";
    g.entradas = {QStringLiteral("0 5"), QString()};
    BPol_Tool(QStringLiteral("RelXY"));
    EXPECT_NEAR(Pto(5)[0], 40, 1e-6);
    EXPECT_NEAR(Pto(5)[1], 20, 1e-6);
    EXPECT_EQ(Vertices(1), (V{1, 2, 3, 4, 5}));
    // Both series used up their empty answer too, so nothing is left over for a later box.
    EXPECT_EQ(g.entradas.size(), 0u);

    // Deshacer takes the last vertex and the point made for it.
    BPol_Tool(QStringLiteral("Deshacer"));
    EXPECT_EQ(Vertices(1), (V{1, 2, 3, 4}));
    EXPECT_EQ(W.NPuntos, 4);
    // Closing: the last vertex has the first's Y but not its X, so the polyline is not closed yet.
    BPol_Tool(QStringLiteral("CierraPol"));
    EXPECT_EQ(Vertices(1), (V{1, 2, 3, 4, 1}));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

// Relative entry needs a previous vertex to start from. Without one the tool shows the error, and
// neither a polyline nor a point is created.
TEST(Poli_Barra, SinBaseNoSeTecleaRelativo) {
    auto& g = prueba::Guion();
    prueba::Plano({});
    Ejecuta_Orden(QStringLiteral("2211"));
    BPol_Tool(QStringLiteral("AngDist"));
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("ERROR:La polilínea tiene que tener un vertice inicial "));
    BPol_Tool(QStringLiteral("RelXY"));
    EXPECT_EQ(W.NPol, 0);
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_TRUE(g.entradas.empty());
}

TEST(Poli_Barra, CerrarPideTresPuntos) {
    // With two points already in the drawing, the first point made by a click gets number 3.
    prueba::Plano({{0, 0, 0}, {500, 500, 0}});
    Ejecuta_Orden(QStringLiteral("2211"));
    Clic(0, 0);                            // the existing point
    Clic(10, 0);                           // a new one
    ASSERT_EQ(Vertices(1), (V{1, 3}));
    BPol_Tool(QStringLiteral("CierraPol"));
    // The refusal leaves the command running, so the next click still adds vertex 4 and the second
    // attempt can close on vertex 1.
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("Se necesitan tener al menos tres puntos"));
    Clic(0, 10);                           // X of the first vertex, Y not: it closes
    BPol_Tool(QStringLiteral("CierraPol"));
    EXPECT_EQ(Vertices(1), (V{1, 3, 4, 1}));
}

TEST(Poli_Barra, EliminarSoloQuitaLosPuntosHechosParaElla) {
    prueba::Plano({{0, 0, 0}, {50, 50, 0}});
    Ejecuta_Orden(QStringLiteral("2211"));
    Clic(0, 0);
    Clic(10, 0);
    Clic(50, 50);
    Clic(20, 30);
    // Vertices 3 and 4 were made by the clicks on empty ground, while 1 and 2 were there before
    // and were only picked up.
    ASSERT_EQ(Vertices(1), (V{1, 3, 2, 4}));
    BPol_Tool(QStringLiteral("Eliminar"));
    EXPECT_EQ(W.NPol, 0);
    EXPECT_EQ(W.NPuntos, 2) << "the points made for it go, newest first; the others stay";
    // Checks that point 2 is still the one at (50, 50), which a count alone would not show.
    EXPECT_EQ(Pto(2)[0], 50);
}

TEST(Poli_Barra, DeshacerTrasElPrimerClic) {
    prueba::Plano({{0, 0, 0}, {500, 500, 0}});
    Ejecuta_Orden(QStringLiteral("2211"));
    // Far from both existing points, so the click makes point 3. Undoing this only vertex removes
    // the point and also ends the command, which is why it is started again below.
    Clic(30, 30);
    EXPECT_EQ(W.NPuntos, 3);
    BPol_Tool(QStringLiteral("Deshacer"));
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(Inter.Punto_Crea_Modo, 0) << "the command ended";
    Ejecuta_Orden(QStringLiteral("2211"));
    Clic(0, 0);                            // the existing point
    BPol_Tool(QStringLiteral("Deshacer"));
    EXPECT_EQ(W.NPuntos, 2) << "an existing point is never taken away";
}

TEST(Poli_Barra, CotaPreguntadaPorPunto) {
    auto& g = prueba::Guion();
    prueba::Plano({});
    Ejecuta_Orden(QStringLiteral("2213"));
    // A single number takes a decimal comma, so "12,5" is 12.5 here, unlike in the coordinate
    // boxes.
    g.entradas = {QStringLiteral("12,5")};
    Clic(10, 10);
    EXPECT_EQ(Pto(1)[2], 12.5);
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("Cota del punto a crear:"));
}
