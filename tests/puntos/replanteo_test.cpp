/*
 * Checks the setting-out listing, which gives the angle and distance from a base point to each
 * selected point, and the ways of choosing points and bases for it. A test puts points in the
 * global W and a selection in Seleccion, queues dialog answers in Guion(), and then makes the
 * call. Replantea writes its listing to the string passed in, which is compared line by line.
 * Other tests select by layer or code, borrow bases from another plan drawing, or create bases
 * from typed values.
 */
#include "work/seleccion_estado.h"
#include "core/dibujo_datos1.h"
#include "core/prueba_obra.h"
#include "dibujo_prueba.h"
#include "model/puntos_replanteo.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Replaces the point selection, which is read from index 1, and keeps the count equal to the
// array's upper bound. Selected polylines are left alone, so a test can add them separately.
void selecciona(std::vector<int32_t> p) {
    auto& s = Seleccion;
    s.NSelPto = int32_t(p.size());
    s.SelPto.Redim(s.NSelPto);
    for (size_t k = 0; k < p.size(); ++k) s.SelPto[int32_t(k) + 1] = p[k];
}

// The listing ends with a line break, so the split yields one empty string after the last line.
QStringList lineas(const QString& t) { return t.split(QStringLiteral("\r\n")); }

} // namespace

TEST(Replanteo, Bases) {
    // A plus sign marks a base in first place but not in second, while an at sign in second place
    // does.
    for (const auto& [n, b] : std::vector<std::pair<const char*, bool>>{
             {"+B1", true}, {"E@1", true}, {"B+1", false}, {"B1", false}, {"", false}})
        EXPECT_EQ(Es_Base(QString::fromUtf8(n)), b) << n;
}

TEST(Replanteo, Listado) {
    // Base 2 lies 100 due north of base 1, which gives angle 0 and distance 100 in the heading.
    // Point 4 lies 100 due east, which gives 100 gons.
    Dibujo_Puntos({{1000, 2000, 10}, {1000, 2100, 20}, {345678.125, 2000, -5.5}, {1100, 2000, 0}});
    W.PtoNum[1] = QStringLiteral("+B1"), W.PtoNum[2] = QStringLiteral("+B2");
    W.PtoNum[3] = QStringLiteral("NOMBRE_LARG"), W.PtoNum[3] += QLatin1Char('O'); // 12 characters
    Pol({4, 1});
    selecciona({4, 1, 3});
    // The polyline brings in points 4 and 1 again. The listing drops the duplicates and runs by
    // point index, 1, 3, 4, whatever the order of selection.
    Seleccion.NSelPol = 1, Seleccion.SelPol.Redim(1), Seleccion.SelPol[1] = 1;
    QString l;
    Replantea(l);
    const auto& f = Guion().formularios.at(0);
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("3")); // 4 listed once
    EXPECT_EQ(f.campos[1].elementos, (QStringList{QStringLiteral("+B1       Nº 1"), QStringLiteral("+B2       Nº 2")}));
    EXPECT_EQ(f.campos[2].seleccion, 2);
    const QStringList r = lineas(l);
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[0], QStringLiteral("   Replanteo:"));
    EXPECT_EQ(r[2], QStringLiteral("   Punto Base  =  +B1    Nº 1"));
    EXPECT_EQ(r[3], QStringLiteral("   Orientacion =  +B2    Nº 2\t Ángulo = 0.00000\t   D.reducida = 100.000"));
    EXPECT_EQ(r[7], QStringLiteral("     1\t+B1       ") + QStringLiteral("      1000.000      2000.000     10.000      0.000      0.000      C1"));
    // Names are padded to 10 characters but not cut, so this one of 12 pushes its columns two
    // places right. The distance is 345678.125 - 1000, due east of the base.
    EXPECT_EQ(r[8], QStringLiteral("     3\tNOMBRE_LARGO    345678.125      2000.000     -5.500    100.000 344678.125      C3"));
    EXPECT_EQ(r[9], QStringLiteral("     4\t4         ") +
                        QStringLiteral("      1100.000      2000.000      0.000    100.000    100.000      C4"));
    EXPECT_EQ(r[10], QString());
}

TEST(Replanteo, Limites) {
    auto& g = Guion();
    Dibujo_Puntos({{0, 0, 0}});
    QString l;
    Replantea(l);
    EXPECT_EQ(g.Textos().value(0), QStringLiteral("No hay puntos seleccionados"));
    selecciona({1});
    Replantea(l);
    EXPECT_TRUE(g.Textos().value(1).startsWith(QStringLiteral("No encuentro ninguna base")));
    EXPECT_TRUE(l.isEmpty());
    // Only one point is selected, so the limit goes by the size of the drawing and not by the
    // selection. It is also tested before the search for bases, which would fail here as it did
    // above.
    Ptos_Redim(32001);
    Replantea(l);
    EXPECT_EQ(g.Textos().value(2), QStringLiteral("En esta version el limite es de 32000 puntos a replantear"));
}

TEST(Replanteo, PorCapaYPorCodigo) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    W.PtoCapa[2] = 2, W.PtoCapa[3] = 2; // layer 2 is off: listed all the same
    W.PtoCod[1] = QStringLiteral("AB1"), W.PtoCod[2] = QStringLiteral("xAb"), W.PtoCod[3] = QStringLiteral(" AB ");
    auto& g = Guion();
    int16_t flag = 0;
    g.propiedades = {{false, {{1, "2"}}}};
    Replanteo_por_Capa(flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Seleccion.NSelPto, 2);

    const struct {
        const char* codigo;
        const char* exacto;
        int32_t n;
    } casos[] = {{"ab", "0", 3}, {"  AB ", "1", 1}, {"ab", "1", 0}};
    for (const auto& c : casos) {
        g.propiedades = {{false, {{1, c.codigo}, {2, c.exacto}}}};
        Replanteo_por_Codigo(flag);
        // A search that finds nothing reports -1 through the flag, and one that selects points
        // reports 0.
        EXPECT_EQ(flag, c.n ? 0 : -1) << c.codigo;
        EXPECT_EQ(Seleccion.NSelPto, c.n) << c.codigo;
    }
    EXPECT_EQ(g.Textos().back(), QStringLiteral("No encunetro puntos con el codigo ab en los puntos"));
    g.propiedades = {{true, {}}};
    Replanteo_por_Capa(flag);
    EXPECT_EQ(flag, -1);
}

TEST(Replanteo, BasesDeLaPlantaPrincipal) {
    Obra({"PLANTA", "PLANTA"});
    // The first plan is filled by hand, so the count and every array used must be sized together.
    // Only +A and @C are bases; X must not be copied.
    Doc.Dibujos[1].Puntos.NPuntos = 3;
    auto& p = Doc.Dibujos[1].Puntos;
    for (auto* a : {&p.PtoNum, &p.PtoCod}) a->Redim(3);
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(3);
    p.PtoNum[1] = QStringLiteral("+A"), p.PtoNum[2] = QStringLiteral("X"), p.PtoNum[3] = QStringLiteral("@C");
    p.PtoY[3] = 50;
    Doc.Dibujo_Actual = 2;
    Dibujo_DATOS1(QString());
    auto& t = Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.Texto_Datos;
    t.Redim_Preserve(121);
    t[121].Capa = 1;
    Dibujo_Puntos({{0, 0, 0}});
    selecciona({1});
    auto& g = Guion();
    // Field 3 picks the orientation, and its second choice is @C, 50 due north of +A.
    g.propiedades = {{false, {{3, "2"}}}};
    QString l;
    Replantea(l);
    EXPECT_EQ(g.Textos().value(0),
              QStringLiteral("Se han copiado en el dibujo actual 2 Bases de Replanteo de la planta principal "));
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[2]].Nombre, QStringLiteral("Bases Replanteo"));
    EXPECT_EQ(W.PtoNum[3], QStringLiteral("@C"));
    EXPECT_TRUE(lineas(l).value(3).startsWith(QStringLiteral("   Orientacion =  @C    Nº 3\t Ángulo = 0.00000\t   D.reducida = 50.000")));
    // Seven heading lines, one row for the selected point and the empty piece after the last break
    // make nine.
    EXPECT_EQ(lineas(l).size(), 9); // the copied bases are not set out
}

TEST(Replanteo, BasesTecleadas) {
    Dibujo_Puntos({{0, 0, 0}});
    auto& g = Guion();
    // The dialog comes back after each base until it is cancelled, so the queue must end with a
    // cancelled answer.
    g.propiedades = {{false, {{1, "B12"}, {2, "10"}, {3, "20"}, {4, "5"}}},
                     {false, {{1, "X+1"}, {2, "11"}, {3, "21"}}},
                     {false, {{1, "+"}, {2, "12"}, {3, "22"}, {6, "0"}}},
                     {true, {}}};
    Bases_crear();
    ASSERT_EQ(W.NPuntos, 4);
    // A name without a plus sign gets one in front, X+1 stays as typed, and a lone plus is
    // completed with the index of the new point, 4.
    EXPECT_EQ(W.PtoNum[2], QStringLiteral("+B12"));
    EXPECT_EQ(W.PtoNum[3], QStringLiteral("X+1"));
    EXPECT_EQ(W.PtoNum[4], QStringLiteral("+4"));
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("Base"));
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 5);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[2]].Nombre, QStringLiteral("BASES"));
    EXPECT_EQ(W.PtoCapa[3], W.PtoCapa[2]); // the layer is reused
    // Field 6 names the layer: the third answer sends its base to layer 0, which also becomes the
    // current one.
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[4]].Nombre, QStringLiteral("0"));
    EXPECT_EQ(W.CapaActual, W.PtoCapa[4]);
}
