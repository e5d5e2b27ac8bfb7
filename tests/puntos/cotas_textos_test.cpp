/*
 * Checks how heights are read out of drawing texts and given to nearby points. An example pair of
 * point and text fixes the displacement; other texts are then matched where they lie at about that
 * displacement from a point. Used texts move to a layer that is off, which keeps them out of later
 * runs, so the successive calls in the main test depend on each other's results.
 */
#include "dibujo_prueba.h"
#include "model/puntos_cotas_textos.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

void texto(const char* t, double x, double y, int16_t capa = 1) {
    // The count grows first and the array is resized to it, keeping the earlier texts. The
    // reference is taken after the resize, so it refers to the new storage.
    W.NTex += 1;
    W.Texto_Datos.Redim_Preserve(W.NTex);
    auto& d = W.Texto_Datos[W.NTex];
    d.Texto = QString::fromUtf8(t), d.X = x, d.Y = y, d.Capa = capa, d.Altura = 1;
}

} // namespace

TEST(CotasTextos, ValorDelTexto) {
    const struct {
        const char* texto;
        const char* queda;
        bool hay;
        double valor;
    } casos[] = {
        {"125", "125", false, 0},          {"125.40", "125.40", true, 125.4}, {"125,40", "125,40", true, 125.4},
        {"cota l12.5", "cota l12.5", true, 12.5}, {"\\A1;\\o\\l98.25", "98.25", true, 98.25},
        {"\\o\\l", "\\o\\l", true, 0},
    };
    for (const auto& c : casos) {
        QString t = QString::fromUtf8(c.texto);
        // The text is passed as a variable because the call may rewrite it: the formatting codes
        // before 98.25 are removed. A bare whole number gives no value, and point and comma both
        // serve as decimal sign. "\o\l" stays unchanged but still yields 0.
        const auto v = Cota_De_Texto(t);
        EXPECT_EQ(t, QString::fromUtf8(c.queda)) << c.texto;
        EXPECT_EQ(v.has_value(), c.hay) << c.texto;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, c.valor) << c.texto;
        }
    }
}

TEST(CotasTextos, EmparejaComoElBarridoCompleto) {
    Dibujo_Puntos({{0, 0, 5}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
    W.PtoCapa[5] = 2;                 // off: untouched
    texto("101.5", 1, 1);             // example pair: point 1, displacement (1, 1)
    texto("102.5", 11.05, 1.05);      // point 2
    texto("999.9", 11.0, 1.0);        // also in point 2's square, higher number: left
    texto("103", 21, 1);              // bare whole number: never used
    texto("104.5", 31.25, 1);         // exactly on the edge of the square (t 0.25): no match
    texto("105.5", 41, 1);            // point on a layer that is off
    auto& g = Guion();
    g.propiedades = {{false, {{3, "0.25"}}}};
    // The displacement is (1, 1), so point 2 expects its text at (11, 1). The one at (11.05, 1.05)
    // is 0.05 away on each axis, within 0.25, and wins by its lower number although text 3 is
    // exactly in place.
    Calcula_Cota(1, 1);
    EXPECT_EQ(g.formularios[0].campos[2].valor, QStringLiteral("0.1"));
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 101.5); // overwritten
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 102.5);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 0);
    // Point 4 expects its text at X = 31 and finds it at 31.25. The difference equals the
    // tolerance, and the comparison is strict.
    EXPECT_DOUBLE_EQ(W.PtoZ[4], 0);
    EXPECT_DOUBLE_EQ(W.PtoZ[5], 0);
    const int32_t capa = W.NCapas;
    EXPECT_EQ(W.Capa_Datos[capa].Nombre, QStringLiteral("Textos_a_Cotas"));
    EXPECT_EQ(W.Capa_Datos[capa].Activa, 0);
    // The used text has gone to the new last layer, whereas the unused third one remains on layer
    // 1 for the next run.
    EXPECT_EQ(W.Texto_Datos[2].Capa, capa);
    EXPECT_EQ(W.Texto_Datos[3].Capa, 1);
    EXPECT_TRUE(g.Textos().value(0).startsWith(QStringLiteral("Se ha sacado la cota de  2 textos en puntos existentes\n")));

    // A second run finds the used texts out of sight; the text left over now serves point 2.
    g.propiedades = {{false, {{3, "0.25"}}}};
    // Put back to 0 to show that text 1, now on a layer that is off, no longer gives its height,
    // though it still serves as the example for the displacement.
    W.PtoZ[1] = 0;
    const int32_t capas = W.NCapas;
    Calcula_Cota(1, 1);
    // The layer made by the first run is used again instead of adding another of the same name.
    EXPECT_EQ(W.NCapas, capas);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 0);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 999.9);
    EXPECT_TRUE(g.Textos().value(1).startsWith(QStringLiteral("Se ha sacado la cota de  1 textos")));

    // Nothing left to match.
    g.propiedades = {{false, {{3, "0.25"}}}};
    // What is left is a whole number, a text on the edge of the square and one whose point is on a
    // layer that is off, so none can match.
    Calcula_Cota(1, 1);
    EXPECT_TRUE(g.Textos().value(2).startsWith(QStringLiteral("No se han encontrados textos de cotas")));
}

TEST(CotasTextos, SinTextosOCancelado) {
    Dibujo_Puntos({{0, 0, 0}});
    Calcula_Cota(1, 1);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("No hay textos en el dibujo")});
    texto("1.5", 0, 0);
    Guion().propiedades = {{true, {}}};
    Calcula_Cota(1, 1);
    // Cancelling adds no message: the one counted is the notice about missing texts from the first
    // call.
    EXPECT_EQ(Guion().Textos().size(), 1);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 0);
}
