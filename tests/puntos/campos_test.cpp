/*
 * Checks how a typed line becomes fields and how those fields become points. The splitter is tried
 * first on its own, with separators, quotes, blank lines and very long ones. The insertion orders
 * then take their lines from the scripted dialog queue, one answer per call, and the results are
 * read back from the point arrays in W. Lines that cannot be used must leave the point count
 * alone, and the height of a point can also come from the triangles of the drawing. A lookup of
 * points by number closes the set.
 */
#include "dibujo_prueba.h"
#include "core/registros.h"
#include "model/puntos_campos.h"
#include "model/puntos_insertar.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

QStringList campos(const QString& linea) {
    // Starting values that no correct split would leave, so a result the function failed to write
    // cannot pass for a good one.
    int32_t n = -1;
    QStringList c{QStringLiteral("sin tocar")};
    Texto_a_Campos(linea, n, c);
    // A blank line leaves the list as it was, here the filler text, so the checks on its size and
    // on element 0 apply only when there are fields.
    if (n == 0) return {};
    // The fields occupy 1 to n and element 0 is an empty string, which gives n + 1 elements. The
    // tests compare without that first element.
    EXPECT_EQ(c.size(), n + 1);
    EXPECT_EQ(c.value(0), QString());
    return c.mid(1);
}

} // namespace

TEST(Campos, Separadores) {
    const struct {
        const char* linea;
        QStringList esperado;
    } casos[] = {
        {"125.145   451.458", {"125.145", "451.458"}},
        {"125.145,451.458", {"125.145", "451.458"}},
        {"  1 2 3 P1 ARB  ", {"1", "2", "3", "P1", "ARB"}},
        {"1,2,,P1", {"1", "2", "", "P1"}},
        {"1 , 2", {"1", "2"}},
        {"1, ,2", {"1", "", "2"}},
        {",1", {"", "1"}},
        {"1,2,", {"1", "2"}},
        {"1,2,,", {"1", "2", ""}},
        {"1 2 3 \"Pozo norte\"", {"1", "2", "3", "Pozo norte"}},
        {"1 2 3 Pozo norte", {"1", "2", "3", "Pozo", "norte"}},
        {"1 \"\" 3", {"1", "", "3"}},
        {"1 \" \" 3", {"1", "", "3"}},
        {"1 \"a,b\",3", {"1", "a,b", "3"}},
        {"1 \"ab\"c 3", {"1", "\"ab\"c", "3"}},
        {"1\t2 3", {"1\t2", "3"}},
    };
    // A run of blanks is one separator, and blanks around a comma belong to it. Two commas enclose
    // an empty field, but a single final comma adds none: "1,2," has two fields and "1,2,," three.
    // Quotes protect blanks and commas if the closing one ends the field; in "ab"c they stay as
    // text. A tab does not separate.
    for (const auto& c : casos) EXPECT_EQ(campos(QString::fromUtf8(c.linea)), c.esperado) << c.linea;
}

TEST(Campos, LineaEnBlancoNoTocaLaLista) {
    int32_t n = 9;
    QStringList c{QStringLiteral("x"), QStringLiteral("y")};
    Texto_a_Campos(QStringLiteral("    "), n, c);
    // The count is reset from 9 to 0 while the list keeps its two old elements, so callers must
    // look at the count and not at the list.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(c.size(), 2);
}

TEST(Campos, LineaLarguisimaSeCortaSinFallar) {
    const QString l = QStringLiteral("1 ").repeated(20000);
    int32_t n = 0;
    QStringList c;
    Texto_a_Campos(l, n, c);
    // The line holds 20000 fields, yet the count stops at 16383 without an error.
    EXPECT_EQ(n, 16383);
}

TEST(Insertar, CamposPorCuenta) {
    Dibujo_Puntos({});
    W.CapaActual = 0; // goes to the last layer, which becomes current
    auto& g = Guion();
    // Lines of two, four and five fields. The third is the height, the fourth the point's number
    // and the fifth its code.
    g.entradas = {QStringLiteral("10 20"), QStringLiteral("1,2,,P1"), QStringLiteral("1 2 3 \"Pozo norte\" ARB")};
    for (int i = 0; i < 3; ++i) {
        QString p;
        Puntos_Insertar(p);
        EXPECT_EQ(p, QStringLiteral("Escribe X e Y, opcional Z N C:"));
    }
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.CapaActual, 2);
    EXPECT_EQ(W.PtoCapa[1], 2);
    EXPECT_DOUBLE_EQ(W.PtoX[1], 10);
    EXPECT_DOUBLE_EQ(W.PtoY[1], 20);
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("P1"));
    // The empty third field of "1,2,,P1" is accepted as height 0 and still holds its place, so P1
    // lands in the number.
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 0);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 3);
    EXPECT_EQ(W.PtoNum[3], QStringLiteral("Pozo norte"));
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("ARB"));
}

TEST(Insertar, LineasMalasNoCambianNada) {
    Dibujo_Puntos({{5, 5, 5}});
    auto& g = Guion();
    // Six answers for six calls, of which three raise a message: the two malformed numbers and the
    // line with six fields. The blank line, the lone 12 and the null answer end quietly.
    g.entradas = {QStringLiteral("   "), QStringLiteral("12"), QStringLiteral("12a.5 300"),
                  QStringLiteral("100 200 5o"), QStringLiteral("1 2 3 4 5 6"), QString()};
    for (int i = 0; i < 6; ++i) {
        QString p;
        Puntos_Insertar(p);
    }
    EXPECT_EQ(W.NPuntos, 1);
    ASSERT_EQ(g.Textos().size(), 3);
    EXPECT_TRUE(g.Textos()[0].contains(QStringLiteral("<12a.5> no es un número")));
    EXPECT_TRUE(g.Textos()[1].contains(QStringLiteral("<5o> no es un número")));
    EXPECT_TRUE(g.Textos()[2].startsWith(QStringLiteral("Has introducido 6 datos")));
}

TEST(Insertar, AlturaDelModelo) {
    Dibujo_Puntos({{0, 0, 10}, {10, 0, 20}, {0, 10, 30}, {10, 10, 40}});
    auto& g = Guion();
    Puntos_Insertar_Z_MDT();
    EXPECT_EQ(g.Textos().value(0), QStringLiteral("No hay MDT creado"));

    // Two triangles are a model (one would be too).
    Triangulos({{1, 2, 3}, {2, 4, 3}});
    g.mostrados.clear();
    // The first two answers are refused, one for having three fields and one for lying outside the
    // triangles. The last two add points 5 and 6 to the four of the drawing.
    g.entradas = {QStringLiteral("1 2 3"), QStringLiteral("50,50"), QStringLiteral("10   0"),
                  QStringLiteral("2.5,2.5")};
    for (int i = 0; i < 4; ++i) Puntos_Insertar_Z_MDT();
    ASSERT_EQ(g.Textos().size(), 2);
    EXPECT_EQ(g.Textos()[0],
              QStringLiteral("Has introducido 3 datos y son dos X e Y.\nEj: <125.145   451.458> o <125.145,451.458>"));
    EXPECT_EQ(g.Textos()[1], QStringLiteral("Estas fuera del MDT, no hay cota."));
    ASSERT_EQ(W.NPuntos, 6);
    EXPECT_DOUBLE_EQ(W.PtoZ[5], 20); // on a vertex: that vertex's height
    // The triangle 1 2 3 rises 1 per unit of X and 2 per unit of Y from height 10, so at (2.5,
    // 2.5) the height is 17.5.
    EXPECT_NEAR(W.PtoZ[6], 10 + 2.5 + 5, 1e-9);
    EXPECT_EQ(W.PtoCod[6], QStringLiteral("Z_MDT"));
    EXPECT_EQ(W.PtoNum[6], QString());
}

TEST(Insertar, PuntoPorNombre) {
    Dibujo_Puntos({{0, 0, 0}, {1, 1, 1}});
    W.PtoNum[2] = QStringLiteral("B1");
    int32_t i = -1;
    Pto_por_Nombre(QStringLiteral("B1"), i);
    EXPECT_EQ(i, 2);
    Pto_por_Nombre(QStringLiteral("b1"), i);
    // The search respects case, and a miss writes 0 over the index 2 left by the previous call.
    EXPECT_EQ(i, 0);
}
