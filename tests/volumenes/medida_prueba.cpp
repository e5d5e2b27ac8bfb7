// The two-point report and the triangle solver.
#include "commands/arnes.h"
#include "terrain/distancia_dos_puntos.h"
#include "terrain/triangulo_resuelve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Checks the two-point distance report and the triangle solver, first by direct calls and then
// through the commands that show them. The direct report tests go through this helper, which cuts
// the text at its line ends so that each expectation can address one line by index. The command
// tests drive orders and clicks, then read the last dialog recorded by the script. Angles are in
// centesimal degrees (200 to a half turn) unless a line says sexagesimal.
QStringList lineas(const Extremo_Distancia& a, const Extremo_Distancia& b) {
    return Distancia_Informe(a, b).split(QStringLiteral("\r\n"));
}

} // namespace

TEST(Distancia_Informe, DieciseisLineasConSusColumnas) {
    // The ends differ by 24 in X, 18 in Y and 4 in Z: plan distance sqrt(24² + 18²) = 30, slope
    // distance sqrt(30² + 4²) = 30.265. The bearing runs clockwise from north, atan(24 / 18) =
    // 53.1301 degrees.
    const QStringList l = lineas({100, 200, 50, 3, "P3"}, {124, 218, 54, 7, "P7"});
    ASSERT_EQ(l.size(), 17);               // sixteen lines, each ended
    EXPECT_EQ(l[16], "");
    EXPECT_EQ(l[0], "    D. Reducida   =             30.000 metros");
    EXPECT_EQ(l[1], "    D. Geométrica =             30.265 metros");
    EXPECT_EQ(l[2], "    Orientación   =            59.0334 centesimal");
    EXPECT_EQ(l[3], "                               53.1301 sexagesimal");
    // The rise of Y over X and the rise of Z over the slope distance.
    EXPECT_EQ(l[4], "    Pendiente 2D  =          75.000000%");
    // 4 / 30.265 gives 13.216 %; dividing by the plan distance would give 13.333 %.
    EXPECT_EQ(l[5], "    Pendiente 3D  =          13.216372%");
    EXPECT_EQ(l[6], "    Diferenc. en X=             24.000 metros");
    EXPECT_EQ(l[8], "    Diferenc. en Z=              4.000 metros");
    EXPECT_EQ(l[9], "");
    EXPECT_EQ(l[11], "     Nº          X                Y                Z             Nombre");
    EXPECT_EQ(l[14], "     3          100.000          200.000           50.000          P3");
    EXPECT_EQ(l[15], "     7          124.000          218.000           54.000          P7");
}

TEST(Distancia_Informe, DireccionesYCasosSinDistancia) {
    struct Caso {
        const char* nombre;
        Extremo_Distancia b;
        QString orientacion, grados, reducida, geometrica, pendiente3d;
    };
    // The start stays fixed at height 10, so a case with b at the same plan position isolates the
    // vertical slope: 3 up over a slope distance of 3 is 100 %.
    const Extremo_Distancia a{0, 0, 10, 1, "1"};
    const std::vector<Caso> casos = {
        {"este", {5, 0, 10, 2, "2"}, "100.0000", "90.0000", "5.000", "5.000", "0.000000"},
        {"sur", {0, -5, 10, 2, "2"}, "200.0000", "180.0000", "5.000", "5.000", "0.000000"},
        {"mismo punto", a, "0.0000", "0.0000", "0.000", "0.000", "0.000000"},
        {"misma planta", {0, 0, 13, 2, "2"}, "0.0000", "0.0000", "0.000", "3.000", "100.000000"},
        {"misma planta bajando", {0, 0, 7, 2, "2"}, "0.0000", "0.0000", "0.000", "3.000", "-100.000000"},
    };
    for (const Caso& c : casos) {
        const QStringList l = lineas(a, c.b);
        // Column 19 is the first one after the equals sign, so the label is dropped and only value
        // and unit are compared.
        EXPECT_EQ(l[2].mid(19).trimmed(), c.orientacion + " centesimal") << c.nombre;
        EXPECT_EQ(l[3].trimmed(), c.grados + " sexagesimal") << c.nombre;
        EXPECT_EQ(l[0].mid(19).trimmed(), c.reducida + " metros") << c.nombre;
        EXPECT_EQ(l[1].mid(19).trimmed(), c.geometrica + " metros") << c.nombre;
        EXPECT_EQ(l[5].mid(19).trimmed(), c.pendiente3d + "%") << c.nombre;
        // Holds for all the cases, including those where X does not change and the ratio of Y over
        // X has a zero divisor.
        EXPECT_EQ(l[4].mid(19).trimmed(), "0.000000%") << c.nombre;
    }
}

TEST(Distancia_Informe, OrdenPorDosClicsSobrePuntos) {
    Obra_Un_Dibujo();
    Vista_Fija();
    Punto_crea("A", 100, 100, 10, QString(), 1);
    Punto_crea("B", 130, 100, 14, QString(), 1);
    Ejecuta_Orden(QStringLiteral("3011"));
    EXPECT_EQ(Inter.Orden_Actual, "Distancia");
    // Clicks beside the points take the points.
    Clic(101, 101);
    Clic(129, 99);
    // Stops the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(Guion().mostrados.empty());
    const auto& m = Guion().mostrados.back();
    EXPECT_EQ(m.titulo, "Distancia entre dos puntos:");
    const QStringList l = m.texto.split("\r\n");
    // The raw clicks are only 28.071 apart, so 30.000 shows that the coordinates of A and B were
    // used.
    EXPECT_EQ(l[0], "    D. Reducida   =             30.000 metros");
    EXPECT_EQ(l[5], "    Pendiente 3D  =          13.216372%");
    EXPECT_TRUE(l[15].endsWith("B"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Triangulo_Resuelve, CasosYRechazos) {
    Triangulo_Resuelto r;
    QString error;
    // 3-4-5: the right angle (100 gons) faces the longest side.
    ASSERT_TRUE(Triangulo_Resuelve(Caso_Triangulo::Tres_Lados, 3, 4, 5, r, error));
    EXPECT_NEAR(r.C, 100, 1e-6);
    EXPECT_NEAR(r.Superficie, 6, 1e-9);
    EXPECT_NEAR(r.Perimetro, 12, 1e-12);
    // Height over side c: twice the area by the side, 2 * 6 / 5.
    EXPECT_NEAR(r.Altura_c, 2.4, 1e-9);
    // The other cases give back the same triangle.
    const Triangulo_Resuelto base = r;
    struct Caso {
        Caso_Triangulo caso;
        double v1, v2, v3;
    };
    // The meaning of the three values depends on the case: sides a, b and the angle C between
    // them; angles A, B and the side c between them; angles A, B and side a, opposite A.
    for (const Caso& c : {Caso{Caso_Triangulo::Dos_Lados_Angulo, 3, 4, base.C},
                          Caso{Caso_Triangulo::Dos_Angulos_Lado, base.A, base.B, 5},
                          Caso{Caso_Triangulo::Dos_Angulos_Opuesto, base.A, base.B, 3}}) {
        ASSERT_TRUE(Triangulo_Resuelve(c.caso, c.v1, c.v2, c.v3, r, error)) << int(c.caso);
        EXPECT_NEAR(r.a, 3, 1e-6);
        EXPECT_NEAR(r.b, 4, 1e-6);
        EXPECT_NEAR(r.c, 5, 1e-6);
        EXPECT_NEAR(r.A + r.B + r.C, 200, 1e-9);
        EXPECT_NEAR(r.Superficie, 6, 1e-6);
    }
    // 1 + 2 equals 3, so the triangle is flat: the limit itself is refused.
    EXPECT_FALSE(Triangulo_Resuelve(Caso_Triangulo::Tres_Lados, 1, 2, 3, r, error));
    EXPECT_EQ(error, "El lado mayor tiene que ser menor que la suma de los otros dos");
    // 120 + 80 already uses up the 200 gons and leaves nothing for the third angle.
    EXPECT_FALSE(Triangulo_Resuelve(Caso_Triangulo::Dos_Angulos_Lado, 120, 80, 5, r, error));
    EXPECT_FALSE(Triangulo_Resuelve(Caso_Triangulo::Dos_Lados_Angulo, 3, 4, 200, r, error));
    EXPECT_FALSE(Triangulo_Resuelve(Caso_Triangulo::Tres_Lados, 0, 4, 5, r, error));
}

TEST(Triangulo_Resuelve, OrdenAbreElResolutor) {
    Obra_Un_Dibujo();
    Ejecuta_Orden(QStringLiteral("3054"));
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().tipo, "triangulo");
}
