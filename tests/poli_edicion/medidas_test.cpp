// Lengths, areas and the vertex listing of a polyline.
#include "model/poli_medidas.h"
#include "obra_poli.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Starts at -1 because 0 is a valid result for an open polyline; a value left unwritten would then
// show.
struct Medidas {
    double area = -1, largo = -1, largo_3d = -1;
};

// The text is dropped here; the listing test passes -1 as the last argument and reads it.
Medidas mide(int32_t p) {
    Medidas m;
    QString t;
    Polili_Superfic_y_long1(p, m.area, m.largo, m.largo_3d, t, 0);
    return m;
}

} // namespace

// Each case gives vertex numbers and the expected area, plan length and 3D length. A polyline
// whose ends share X or Y counts as closed for the area, but its missing side is not added to the
// length: 1-2-3-4 has area 100 and length 30.
TEST(Poli_Medidas, AreasYLongitudes) {
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {14, 3, 3}, {0, 4e6, 0}, {5, 4e6 + 5, 0},
                   {10, 4e6, 0}});
    struct Caso {
        std::vector<int32_t> v;
        double area, largo, largo_3d;
    } casos[] = {
        {{1, 2, 3, 4, 1}, 100, 40, 40},    // closed square
        {{1, 2, 3, 4}, 100, 30, 30},       // ends sharing X: closed by its missing side
        {{1, 2, 3}, 0, 20, 20},            // ends differing in X and Y: open
        {{2, 5}, 0, 5, std::sqrt(34)},     // 4 across, 3 along, 3 up
        {{4, 3}, 0, 10, 10},               // two vertices sharing Y enclose nothing
        {{6, 7, 8}, 25, 2 * std::sqrt(50), 2 * std::sqrt(50)}, // far north: the same triangle
    };
    // Every pass adds a polyline, so case k becomes polyline k. The calls after the loop use
    // numbers 3 and 4 and depend on this order.
    for (const auto& c : casos) {
        // Vertices are numbered from 1, hence the shift from the zero-based list.
        Arreglo<int32_t> a;
        a.Redim(int32_t(c.v.size()));
        for (size_t i = 0; i < c.v.size(); ++i) a[int32_t(i) + 1] = c.v[i];
        Crea_Pol_Capa(int32_t(c.v.size()), a);
        const Medidas m = mide(W.NPol);
        EXPECT_NEAR(m.area, c.area, 1e-6) << W.NPol;
        EXPECT_NEAR(m.largo, c.largo, 1e-9) << W.NPol;
        EXPECT_NEAR(m.largo_3d, c.largo_3d, 1e-9) << W.NPol;
        EXPECT_NEAR(Poli_Longt(W.NPol), c.largo, 1e-9);
        EXPECT_NEAR(Poli_Cerrada(W.NPol, 0), c.area, 1e-6);
    }
    // The two-vertex line of 5 m is measured by both variants.
    Medidas m;
    QString t;
    Poli_superficie_perimetro(4, m.area, m.largo, m.largo_3d, t, 0);
    EXPECT_NEAR(m.largo, 5, 1e-9);
    // The same open polyline gave area 0 with a second argument of 0; with -1 the message is shown
    // too.
    Poli_Cerrada(3, -1);
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("La polilínea no está cerrada"));
    EXPECT_EQ(Poli_Longt(0), 0);
}

// The second stretch is vertical: it adds 0 to the plan distances and 3 to the 3D length, 5 + 3 =
// 8. The azimuth is in gons, so the step (3, 4) gives 40.9666, and the first row has none.
TEST(Poli_Medidas, ListadoDeVertices) {
    prueba::Plano({{0, 0, 5}, {3, 4, 5}, {3, 4, 8}});
    W.PtoNum[1] = QStringLiteral("A");
    W.PtoNum[2] = QStringLiteral("ABCDEFGHIJKL");
    prueba::Poli({1, 2, 3});
    double a = 0, l = 0, l3 = 0;
    // Preset so that the comparison also proves the text is replaced, not appended to.
    QString t = QStringLiteral("replaced");
    Polili_Superfic_y_long1(1, a, l, l3, t, -1);
    const QString esperado = QStringLiteral(
        "   Nº \t       X      \t       Y      \t       Z      \t    Nombre   \t  D.Parcial \t   D.Origen  \t   Azimut \r\n"
        " _____\t _____________\t _____________\t _____________\t  ___________\t ___________\t ____________\t __________\r\n"
        "     1\t         0.000\t         0.000\t         5.000           \tA\t       0.000\t        0.000\r\n"
        "     2\t         3.000\t         4.000\t         5.000  \tABCDEFGHIJKL\t       5.000\t        5.000\t    40.9666\r\n"
        "     3\t         3.000\t         4.000\t         8.000            \t\t       0.000\t        5.000\t     0.0000\r\n");
    EXPECT_EQ(t, esperado);
    EXPECT_NEAR(l3, 8, 1e-9);
}
