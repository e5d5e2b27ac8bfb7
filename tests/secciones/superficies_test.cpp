// Cut and fill between the two terrain lines of a section: boundary points, pieces, totals and
// labels, and the same totals as shapely's difference of the two lines closed down to a datum.
#include "view/sel_estado.h"
#include "core/numeros_texto.h"
#include "prueba_util.h"
#include "road/superf_dos_pol.h"
#include "seccion_prueba.h"

#include <gtest/gtest.h>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A section drawing as the builder leaves it: two texts (the datum text second, at X -12 and
// height 0.5) besides the two lines.
void con_textos() {
    W.CapaActual = 1;
    Crea_Texto(QStringLiteral("PK 0+000"), 0, 120, 0, 1, QString(), 0, 0);
    Crea_Texto(QStringLiteral("PC= 90.00"), -12, 90, 0, 0.5, QString(), 0, 0);
}

int32_t de_capa(const QString& nombre) {
    int32_t n = 0;
    for (int32_t p = 3; p <= W.NPol; ++p) n += W.Capa_Datos[W.Poli_Datos[p].Capa].Nombre == nombre;
    return n;
}

} // namespace

TEST(Secciones_Superficies, UnCruceDaUnaPiezaDeCadaClase) {
    // Ground flat at 10, design rising from 8 to 12: they cross at x = 10. Each piece is a
    // triangle of 10 m2, closed by the vertical at its end of the section; the start and end
    // points 0.02 beyond the ground line's ends only tell the pieces apart.
    Seccion_Dos_Lineas({{0, 10}, {10, 10}, {20, 10}}, {{0, 8}, {5, 9}, {20, 12}});
    con_textos();
    double des = -1, terr = -1;
    Superf_dos_Pol0(1, 2, 0, des, terr);
    EXPECT_NEAR(des, 10, 1e-9);
    EXPECT_NEAR(terr, 10, 1e-9);
    EXPECT_EQ(de_capa(QStringLiteral("Desmonte")), 1);
    EXPECT_EQ(de_capa(QStringLiteral("Terraplen")), 1);
    EXPECT_EQ(W.Poli_Datos[3].Vertices[0], -60);
    // The start point 0.02 before the ground line, code "X".
    EXPECT_DOUBLE_EQ(W.PtoX[7], -0.02);
    EXPECT_EQ(W.PtoCod[7], QStringLiteral("X"));
    // The labels at the datum text's X and height, under the lowest point.
    ASSERT_EQ(W.NTex, 4);
    EXPECT_EQ(W.Texto_Datos[3].Texto, QStringLiteral("Des= ") + Formato_Num(10.0, 2, 6) + QStringLiteral(" m2"));
    EXPECT_EQ(W.Texto_Datos[4].Texto.left(6), QStringLiteral("Terr= "));
    EXPECT_DOUBLE_EQ(W.Texto_Datos[3].X, -12);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[3].Y, 8 - 3 * 0.5);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[4].Y, 8 - 4.5 * 0.5);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[4].Altura, 0.5);

    // Measuring again adds pieces but no layers.
    const int32_t capas = W.NCapas;
    Superf_dos_Pol0(1, 2, 0, des, terr);
    EXPECT_EQ(W.NCapas, capas);
}

TEST(Secciones_Superficies, LineasIgualesNoMidenNada) {
    Seccion_Dos_Lineas({{0, 10}, {5, 12}, {10, 11}}, {{0, 10}, {5, 12}, {10, 11}});
    con_textos();
    const int32_t puntos = W.NPuntos;
    double des = -1, terr = -1;
    Superf_dos_Pol0(1, 2, 0, des, terr);
    EXPECT_EQ(des, 0);
    EXPECT_EQ(terr, 0);
    EXPECT_EQ(W.NPuntos, puntos) << "shared ends and shared stretches: no boundary point";
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(W.Texto_Datos[3].Texto, QStringLiteral("Des=      0.00 m2"));
}

TEST(Secciones_Superficies, GuardasYDibujoSinTextos) {
    // Fewer than 3 vertices: nothing measured, the outputs keep their values.
    Seccion_Dos_Lineas({{0, 10}, {10, 10}}, {{0, 8}, {5, 9}, {10, 12}});
    double des = -1, terr = -2;
    Superf_dos_Pol0(1, 2, 0, des, terr);
    EXPECT_EQ(des, -1);
    EXPECT_EQ(terr, -2);
    EXPECT_EQ(W.NTex, 0);

    // No datum text: the labels go to the left end of the lines at the height given (2 for 0),
    // without an error report.
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Seccion_Dos_Lineas({{-4, 10}, {0, 11}, {10, 10}}, {{-2, 8}, {5, 9}, {10, 12}});
    Superf_dos_Pol0(1, 2, 0, des, terr);
    EXPECT_GT(des + terr, 0);
    EXPECT_TRUE(Guion().informes.empty());
    ASSERT_EQ(W.NTex, 2);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[1].X, -4);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[1].Altura, 2);
}

TEST(Secciones_Superficies, ConLaBusquedaUnCruceEnUnVerticeEsUnPunto) {
    // The design crosses the ground exactly at a ground vertex: found on both segments that meet
    // there, on both ground segments with both design segments. With the snap on, one boundary
    // point; without it four, and the empty pieces between them change nothing.
    for (const int16_t busca : {int16_t(-1), int16_t(0)}) {
        Estado_Reiniciar();
        Captura.Cercano_Activo = busca;
        Seccion_Dos_Lineas({{0, 10}, {10, 10}, {20, 10}}, {{0, 8}, {10, 10}, {20, 12}});
        const int32_t n0 = W.NPuntos;
        double des = 0, terr = 0;
        Superf_dos_Pol0(1, 2, 0, des, terr);
        EXPECT_NEAR(des, 10, 1e-9);
        EXPECT_NEAR(terr, 10, 1e-9);
        int32_t en_10 = 0;
        for (int32_t i = n0 + 1; i <= W.NPuntos; ++i) en_10 += W.PtoX[i] == 10;
        EXPECT_EQ(en_10, busca ? 1 : 4);
    }
}

TEST(Secciones_Superficies, IgualQueShapely) {
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    std::mt19937 gen(24);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<Corte_Medido> casos;
    for (int caso = 0; caso < 12; ++caso) {
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        // A rough ground over 40 m and a road template (platform and slopes) at a height that
        // makes it cross the ground a few times.
        Vertices_XY g, d;
        double y = 100;
        for (double x = 0; x <= 40.001; x += 1.7 + 0.6 * u(gen)) {
            g.emplace_back(std::min(x, 40.0), y);
            y += 1.2 * u(gen);
        }
        if (g.back().first < 40) g.emplace_back(40, y);
        const double z = 100 + 2 * u(gen);
        d = {{0, z + 4 * u(gen)}, {12, z}, {28, z + 0.3}, {40, z + 4 * u(gen)}};
        Seccion_Dos_Lineas(g, d);
        double des = 0, terr = 0;
        Superf_dos_Pol0(1, 2, 0, des, terr);
        casos.push_back({g, d, des, terr});
    }
    Compara_Con_Shapely(py, casos);
}
