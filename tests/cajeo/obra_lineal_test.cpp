// The typical sections in the linear-work chain: the provisional grade line, the box cut of the
// regeneration and the platform widths of the typical section.
#include "obra_cajeo.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_obra_lineal.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"

using namespace qlm;
using namespace qlm::prueba;

TEST(Cajeo_Rasante_Provisional, VerticesCadaCuarto) {
    const std::vector<double> X{0, 100, 200, 300, 400}, Y{10, 12, 14, 12, 10};
    struct Caso {
        double origen;
        std::vector<double> pk, z;
    } casos[] = {
        // From 0: every quarter, inner vertices +2, -2, +2.
        {0, {0, 100, 200, 300, 400}, {10, 14, 12, 14, 10}},
        // From 100 over a terrain to 400: a quarter of the 300 m from 100, the ends on the terrain.
        {100, {100, 175, 250, 325, 400}, {12, 15.5, 11, 13.5, 10}},
        // From 5000 over a terrain from 5000 to 5400 (a road whose chainage starts there): every
        // 100 m, not a quarter of 5400 (a single straight).
        {5000, {5000, 5100, 5200, 5300, 5400}, {10, 14, 12, 14, 10}},
    };
    for (const Caso& c : casos) {
        std::vector<double> x = X;
        if (c.origen >= 5000)
            for (double& k : x) k += 5000;
        const std::vector<Vertice_Rasante> v = Rasante_Provisional(x, Y, c.origen);
        ASSERT_EQ(v.size(), c.pk.size()) << c.origen;
        for (size_t k = 0; k < v.size(); ++k) {
            EXPECT_DOUBLE_EQ(v[k].PK, c.pk[k]) << c.origen << " " << k;
            EXPECT_DOUBLE_EQ(v[k].Z, c.z[k]) << c.origen << " " << k;
        }
    }
    // From 100 to a terrain ending at 300: a quarter of the 200 m, 100 to 300.
    const std::vector<Vertice_Rasante> w = Rasante_Provisional({0, 300}, {0, 0}, 100);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_DOUBLE_EQ(w[1].PK, 150);
    EXPECT_DOUBLE_EQ(w[4].PK, 300);
    // From 5000 to 5102.1, whose quarters summed one by one fall a hair short of the end: still
    // four stretches, the last ending on the terrain at the end (a fifth vertex 2 m below the
    // terrain 2e-12 m before the end made the line drop and climb 2 m there).
    const std::vector<Vertice_Rasante> u = Rasante_Provisional({5000, 5102.1}, {100, 100}, 5000);
    ASSERT_EQ(u.size(), 5u);
    EXPECT_DOUBLE_EQ(u[3].PK, 5076.575);
    EXPECT_DOUBLE_EQ(u[3].Z, 102);
    EXPECT_EQ(u[4].PK, 5102.1);
    EXPECT_EQ(u[4].Z, 100);
    // A terrain that does not reach past the start: nothing.
    EXPECT_TRUE(Rasante_Provisional({0, 50}, {0, 0}, 100).empty());
}

TEST_F(Obra_Cajeo, AnchosDeLaPlataforma) {
    EXPECT_EQ(Clo_Secc_Anchos(), 0);
    Obra(3);
    EXPECT_EQ(Clo_Secc_Anchos(), -1);
    EXPECT_DOUBLE_EQ(Eje_Estado.Eje_Ajustes.Cr_Ancho_Izqu, 6);
    EXPECT_DOUBLE_EQ(Eje_Estado.Eje_Ajustes.Cr_Ancho_Dcha, 6);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Cr_Z Izqu"), QString()), QStringLiteral("-0.120"));
}

// The box cut of the regeneration: nothing without a grade line; with one, every section fitted,
// its terrain layer on, and the summary handed back.
TEST_F(Obra_Cajeo, CajeoDeLaRegeneracion) {
    Obra(5);
    Doc.Dibujos[2].Nombre = QStringLiteral("Otra");
    QString v = QStringLiteral("antes");
    Clo_Cajeo(v, 0, -1);
    EXPECT_EQ(v, QStringLiteral("antes"));
    Doc.Dibujos[2].Nombre = QStringLiteral("Rasante Eje 1");
    Clo_Cajeo(v, 0, -1);
    EXPECT_TRUE(v.startsWith(QStringLiteral("Volúmenes Eje 1 (5 Perf.)"))) << v.toStdString();
    EXPECT_EQ(Cajeo_Estado.Cajeo_Estaciones.size(), 5u);
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Tipo == tipos::Perfil) EXPECT_EQ(Doc.Dibujos[i].Capas.Capa_Datos[1].Activa, -1) << i;
    EXPECT_EQ(Cajeo_Estado.Sin_Dibujar, 0);
    EXPECT_TRUE(Guion().informes.empty());
}
