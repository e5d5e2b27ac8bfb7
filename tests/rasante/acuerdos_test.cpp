// Vertical curves made from a picked grade line: the Kv of each vertex (its own code, else the
// default curve), the Kv table, the final line with its curves, and the curves drawn from codes.
#include "core/estado.h"
#include "perfiles/modelo_prueba.h"
#include "platform/asistente_kv.h"
#include "prueba_util.h"
#include "rasante/obra_prueba.h"
#include "road/acuerdos_automaticos.h"
#include "road/ajustar_kv.h"
#include "kernels/eje_calculo.h"
#include "road/rasante_densa.h"
#include "road/rasante_obra.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A drawing of the given kind holding a grade line of four vertices (0, 10), (100, 12),
// (200, 11), (300, 13) with the given codes; returns its polyline.
int32_t rasante_en(const QString& tipo, std::initializer_list<QString> codigos) {
    Dibujo_Unico(tipo, QStringLiteral("Rasante Eje 1"), QStringLiteral("Rasante"));
    Poli_Prueba({{0, 20, 0}, {300, 20, 0}}, Tipo_Rasante_Pol);   // an older grade line
    return Poli_Prueba({{0, 10, 0}, {100, 12, 0}, {200, 11, 0}, {300, 13, 0}}, 0, 1, codigos);
}

int32_t tipo(int32_t p) { return W.Poli_Datos[p].Vertices[0]; }
QString codigo(int32_t p, int32_t v) { return W.PtoCod[W.Poli_Datos[p].Vertices[v]]; }

} // namespace

TEST(Rasante_Automatica, OnlyInALongitudinalDrawing) {
    const int32_t r = rasante_en(tipos::Planta, {});
    double paso = -1;
    Acuerdo_Parabolico_automatico(r, paso, -1);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Debes de estar en un dibujo de longitudinales")});
    EXPECT_EQ(tipo(1), Tipo_Rasante_Pol);
    EXPECT_EQ(tipo(r), 0);
}

// A curve longer than the runs beside it is told, with the Kv that fits there.
TEST(Rasante_Automatica, OverlappingCurveIsTold) {
    const int32_t r = rasante_en(tipos::Longitudinal, {QString(), QStringLiteral("Kv= 20000"), QString(), QString()});
    double paso = -1;
    Acuerdo_Parabolico_automatico(r, paso, 0);
    ASSERT_FALSE(Guion().mostrados.empty());
    const auto& m = Guion().mostrados.back();
    EXPECT_EQ(m.titulo, QStringLiteral("Acuerdos Parabólicos:"));
    EXPECT_TRUE(m.texto.endsWith(QStringLiteral("\r\n V-2  PK 0+100  Kv= 20000  (PK 0-200 a PK 0+400)  ->  Kv que cabe= 6666")))
        << m.texto.toStdString();
}

TEST(Rasante_Automatica, CodesReadHoweverTypedAndWrittenBack) {
    // "Kv=2500" without the blank and "KV=" in capitals are both the user's values.
    const int32_t r = rasante_en(tipos::Longitudinal, {QString(), QStringLiteral("Kv=2500"), QStringLiteral("KV= 1800"),
                                                       QStringLiteral("Kv=99")});
    double paso = -1;
    Acuerdo_Parabolico_automatico(r, paso, 0);
    EXPECT_EQ(tipo(1), 0);                 // the older grade line is one no more
    EXPECT_EQ(tipo(r), Tipo_Rasante_Pol);
    EXPECT_EQ(codigo(r, 1), QString());    // the ends carry no curve
    EXPECT_EQ(codigo(r, 2), QStringLiteral("Kv= 2500.000"));
    EXPECT_EQ(codigo(r, 3), QStringLiteral("Kv= 1800.000"));
    EXPECT_EQ(codigo(r, 4), QString());
    EXPECT_EQ(W.PtoNum[W.Poli_Datos[r].Vertices[3]], PK_Texto(200));
}

TEST(Rasante_Automatica, DefaultCurvesTableAndFinalLine) {
    const int32_t r = rasante_en(tipos::Longitudinal, {});
    // The table shows the default curves (0.8 x 100 m long, their Kv as written with two
    // decimals); the user sets 3000 at vertex 2.
    auto& guion = Dialogos_Kv_Guion_Instala();
    guion.ediciones.push_back([](Tabla_Kv& t) {
        t.Kv[2] = 3000;
        return true;
    });
    double paso = 1;
    Acuerdo_Parabolico_automatico(r, paso, -1);
    ASSERT_EQ(guion.tablas.size(), 1u);
    EXPECT_EQ(guion.tablas[0].Kv[2], 2666.67);
    EXPECT_EQ(guion.tablas[0].Kv[3], 2666.67);

    // The tangent polygon on its layer, ends coded V-1 and V-4, inner vertices their whole Kv.
    EXPECT_EQ(W.Capa_Datos[W.Poli_Datos[r].Capa].Nombre, QStringLiteral("Rasante_Alineacion"));
    EXPECT_EQ(codigo(r, 1), QStringLiteral("V-1"));
    EXPECT_EQ(codigo(r, 4), QStringLiteral("V-4"));
    EXPECT_EQ(codigo(r, 2), QStringLiteral("Kv= 3000"));
    EXPECT_EQ(codigo(r, 3), QStringLiteral("Kv= 2667"));
    // The final line: a new polyline on its own layer through the curves, and no grade line left.
    const int32_t f = W.NPol;
    ASSERT_GT(f, r);
    EXPECT_EQ(W.Capa_Datos[W.Poli_Datos[f].Capa].Nombre, QStringLiteral("Rasante_Final"));
    for (int32_t i = 1; i <= W.NPol; ++i) EXPECT_NE(tipo(i), Tipo_Rasante_Pol) << i;
    // Curve at 100: L = 0.03 x 3000 = 90, from 55 to 145, stepped every metre.
    const Poli_Datos& fin = W.Poli_Datos[f];
    int32_t te = 0;
    for (int32_t k = 1; k <= fin.NVertices && te == 0; ++k)
        if (W.PtoCod[fin.Vertices[k]] == QLatin1String("T.E.")) te = fin.Vertices[k];
    ASSERT_NE(te, 0);
    EXPECT_NEAR(W.PtoX[te], 55, 1e-9);
    EXPECT_NEAR(W.PtoY[te], 12 - 45 * 0.02, 1e-9);

    // Cancelled table: the step becomes 0 and the codes keep whole numbers.
    const int32_t r2 = rasante_en(tipos::Longitudinal, {QString(), QStringLiteral("Kv= 2500.5")});
    Dialogos_Kv_Guion_Instala().ediciones.push_back([](Tabla_Kv&) { return false; });
    paso = 1;
    Acuerdo_Parabolico_automatico(r2, paso, 0);
    EXPECT_EQ(paso, 0);
    EXPECT_EQ(codigo(r2, 2), QStringLiteral("Kv= 2501"));
}

TEST(Rasante_Acuerdos, DrawnFromCodesOrMadeIntoAPolyline) {
    // Drawing use: where no code is, the default value (0.8 x 100 m) taken as the Kv; every
    // curve's Kv written with two decimals, the dense line kept for the profiles and the polyline
    // marked as drawn with curves.
    const int32_t r = rasante_en(tipos::Longitudinal, {QString(), QStringLiteral("Kv=2000")});
    double paso = 0;
    std::vector<double> Kv;
    Ajustar_Kv(r, nullptr, 0, paso, Kv, -1);
    EXPECT_EQ(paso, 1);
    EXPECT_EQ(codigo(r, 2), QStringLiteral("Kv= 2000.00"));
    EXPECT_EQ(codigo(r, 3), QStringLiteral("Kv= 80.00"));
    EXPECT_EQ(Kv[3], -80);                 // a sag
    EXPECT_EQ(tipo(r), Tipo_Acuerdos_Pol);
    // The ends, 61 steps and the end of a 60 m curve, 3 steps and the end of a 2.4 m one.
    EXPECT_EQ(Rasante_Densa.N, 2 + 62 + 4);

    // Materialising use: one new plain polyline through as many new points, the source made plain.
    const int32_t puntos = W.NPuntos, polis = W.NPol;
    paso = 1;
    Ajustar_Kv(r, nullptr, -1, paso, Kv, -1);
    ASSERT_EQ(W.NPol, polis + 1);
    EXPECT_EQ(W.Poli_Datos[W.NPol].NVertices, W.NPuntos - puntos);
    EXPECT_EQ(tipo(W.NPol), 0);
    EXPECT_EQ(tipo(r), 0);
}

// Before a redraw the grade line takes into its codes the Kv it is drawn with: a vertex without a
// code gets the default curve's; a code that holds its Kv stays as typed, decimals and spelling,
// so that looking at the drawing neither rounds a curve nor changes the work.
TEST(Rasante_Acuerdos, CodesTakeTheKvTheyLackAndKeepTheirOwn) {
    const int32_t r = rasante_en(tipos::Longitudinal, {QString(), QStringLiteral("Kv= 2345.678"), QString()});
    W.Poli_Datos[1].Vertices[0] = 0;
    W.Poli_Datos[r].Vertices[0] = Tipo_Rasante_Pol;
    const int32_t v = W.Poli_Datos[r].Vertices[2];
    for (const QString& escrito : {QStringLiteral("Kv= 2345.678"), QStringLiteral("kv=2345.6780")}) {
        W.PtoCod[v] = escrito;
        W.PtoCod[W.Poli_Datos[r].Vertices[3]].clear();
        Rasante_Acuerdos_Actualiza();
        EXPECT_EQ(codigo(r, 2), escrito);
        EXPECT_EQ(codigo(r, 3), QStringLiteral("Kv= 80.00"));
    }
}
