/*
 * Checks the scaling, turning, stretching in Y and moving of the points and texts held in the
 * global W. Each test builds a small drawing, queues dialog answers in Guion(), calls the
 * operation and reads the coordinates back. Answers are used up in order, one for each dialog, and
 * successive calls work on the coordinates left by the one before, so the expected values build up
 * through a test.
 */
#include "work/seleccion_estado.h"
#include "dibujo_prueba.h"
#include "model/puntos_transforma.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The leading false means accepted. Fields are keyed from 1, and those left out keep the value the
// dialog proposes.
Respuesta_Propiedades acepta(std::map<int, QString> v) { return {false, std::move(v)}; }

// Appends a text with its three reference points, the second one unit to the right and the third
// one unit up. Enlarging with Redim_Preserve keeps the texts added earlier.
void texto_en(double x, double y) {
    W.NTex += 1;
    W.Texto_Datos.Redim_Preserve(W.NTex);
    auto& t = W.Texto_Datos[W.NTex];
    t.X = x, t.Y = y, t.X2 = x + 1, t.Y2 = y, t.X3 = x, t.Y3 = y + 1, t.Altura = 2, t.Orientacion = 10;
}

} // namespace

TEST(Transforma, EscalaMenosUnoEsSimetriaYBaseAcero) {
    Dibujo_Puntos({{3, 4, 5}, {-1, 2, -3}});
    texto_en(100, 200);
    Guion().propiedades = {acepta({{1, "-1"}})};
    Escala_puntos_propiedades();
    const auto& f = Guion().formularios.at(0);
    EXPECT_EQ(f.titulo, QStringLiteral("Escalar todo:"));
    EXPECT_EQ(f.campos.size(), 5u);
    // With the base at the origin, factor -1 changes the sign of all three coordinates. The text
    // height is scaled too and becomes negative, while the orientation stays.
    EXPECT_NEAR(W.PtoX[1], -3, 1e-9);
    EXPECT_NEAR(W.PtoY[1], -4, 1e-9);
    EXPECT_NEAR(W.PtoZ[1], -5, 1e-9);
    EXPECT_NEAR(W.Texto_Datos[1].X, -100, 1e-9);
    EXPECT_NEAR(W.Texto_Datos[1].Altura, -2, 1e-12);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[1].Orientacion, 10);

    // Factor 1 with base Z 100 lowers every point by 100; factor 0 does nothing.
    Guion().propiedades = {acepta({{5, "100"}}), acepta({{1, "0"}}), {true, {}}};
    Escala_puntos_propiedades();
    // The base is subtracted and not added back: (3 - 100) x 1 = -97. The two calls that follow,
    // one with factor 0 and one cancelled, must leave that value.
    EXPECT_NEAR(W.PtoZ[2], 3 - 100, 1e-9);
    Escala_puntos_propiedades();
    Escala_puntos_propiedades();
    EXPECT_NEAR(W.PtoZ[2], 3 - 100, 1e-9);
    EXPECT_NEAR(W.PtoX[2], 1, 1e-9);
}

TEST(Transforma, GiroPorRango) {
    Dibujo_Puntos({{0, 10, 1}, {0, 20, 2}, {0, 30, 3}});
    texto_en(0, 5);
    // 100 gons clockwise about the origin: north goes east. Final beyond the count turns up to the last.
    Guion().propiedades = {acepta({{2, "2"}, {3, "99"}, {8, "100"}}), acepta({{2, "5"}, {3, "3"}, {8, "100"}})};
    Giro_puntos_propiedades();
    EXPECT_NEAR(W.PtoX[1], 0, 1e-9);
    // Point 2 goes from (0, 20) to (20, 0). Point 1 is outside the range that starts at 2 and
    // stays.
    EXPECT_NEAR(W.PtoX[2], 20, 1e-9);
    EXPECT_NEAR(W.PtoY[3], 0, 1e-9);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 3);
    // The range applies to points alone, so the text turns on both calls: (0, 5) to (5, 0), and
    // then to (0, -5). Its orientation grows by the angle, 10 + 100.
    EXPECT_NEAR(W.Texto_Datos[1].X, 5, 1e-9);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[1].Orientacion, 110);
    // First above last: no point turns, every text does.
    Giro_puntos_propiedades();
    EXPECT_NEAR(W.PtoX[2], 20, 1e-9);
    EXPECT_NEAR(W.Texto_Datos[1].Y, -5, 1e-9);
}

TEST(Transforma, DeformacionEnYIdaYVuelta) {
    Dibujo_Puntos({{1, 10, 0}, {2, 15, 0}, {7, 40, 0}});
    Guion().propiedades = {acepta({{1, "2"}})};
    Escalar_en_Y();
    // Y is measured from that of point 1, which is also the lowest, and then multiplied: (10 - 10)
    // x 2 = 0 and (40 - 10) x 2 = 60.
    EXPECT_NEAR(W.PtoY[1], 0, 1e-9);
    EXPECT_NEAR(W.PtoY[3], 60, 1e-9);
    // Removing it from point 2, of true coordinates (2, 15), puts everything back.
    Guion().propiedades = {acepta({{3, "2"}, {4, "15"}})};
    // The answer gives only the true X and Y, so the factor 2 comes from the earlier call. Point 2
    // is now at Y 10, which halves to 5, so 10 is added to reach 15; point 3 gives 60 / 2 + 10 =
    // 40.
    Quitar_Deformacion_en_Y(2);
    EXPECT_EQ(Guion().formularios.back().campos[1].valor, QStringLiteral("2"));
    EXPECT_NEAR(W.PtoY[1], 10, 1e-9);
    EXPECT_NEAR(W.PtoY[3], 40, 1e-9);
    EXPECT_NEAR(W.PtoX[3], 7, 1e-9);
}

TEST(Transforma, TraslacionPorRango) {
    Dibujo_Puntos({{0, 0, 0}, {1, 1, 1}});
    texto_en(0, 0);
    Guion().propiedades = {acepta({{2, "-5"}, {3, "1"}, {5, "10"}, {6, "20"}, {7, "1.5"}}),
                           acepta({{3, "0"}, {5, "10"}})};
    // A first point of -5 is accepted and the range starts at point 1; the last is 1, so point 2
    // stays.
    Traslacion_puntos_propiedades();
    EXPECT_DOUBLE_EQ(W.PtoX[1], 10);
    EXPECT_DOUBLE_EQ(W.PtoY[1], 20);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 1.5);
    EXPECT_DOUBLE_EQ(W.PtoX[2], 1);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[1].X, 0); // a range never moves texts
    Traslacion_puntos_propiedades();        // last 0: nothing
    EXPECT_DOUBLE_EQ(W.PtoX[1], 10);
}

TEST(Transforma, TraslacionSeleccionMueveCadaPuntoUnaVezYGuardaLosTextos) {
    Dibujo_Puntos({{0, 0, 0}, {1, 1, 1}, {5, 5, 5}});
    W.PtoTxt[1] = QStringLiteral("segundo");
    W.PtoTxt[3] = QStringLiteral("otro");
    Pol({1, 2});
    texto_en(0, 0);
    texto_en(9, 9);
    auto& s = Seleccion;
    s.NSelPol = 1, s.SelPol.Redim(1), s.SelPol[1] = 1;
    // Point 1 is selected directly and as a vertex of the polyline. It must count and move once,
    // giving X 1 and not 2.
    s.NSelPto = 1, s.SelPto.Redim(1), s.SelPto[1] = 1;
    s.NSelTex = 1, s.SelTex.Redim(1), s.SelTex[1] = 2;
    Guion().propiedades = {acepta({{5, "1"}, {6, "2"}, {7, "3"}})};
    Translacion_Sel_puntos();
    EXPECT_EQ(Guion().formularios[0].campos[0].valor, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(W.PtoX[1], 1);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 4);
    EXPECT_DOUBLE_EQ(W.PtoX[3], 5);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[1].X, 0);
    EXPECT_DOUBLE_EQ(W.Texto_Datos[2].X3, 10);
    // The texts attached to points survive the move, both on a moved point and on one that stays.
    EXPECT_EQ(W.PtoTxt[1], QStringLiteral("segundo"));
    EXPECT_EQ(W.PtoTxt[3], QStringLiteral("otro"));
    EXPECT_EQ(Seleccion.NSelPto, 0);

    // The first move emptied the selection, so the same call now finds nothing to move.
    Translacion_Sel_puntos();
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("No hay entidades seleccionadas")});
}

TEST(Transforma, TraslacionForzada) {
    Dibujo_Puntos({{100.00021, 200, 50}, {110, 210, 60}});
    texto_en(100, 200);
    // Proposed coordinates left as shown: moves by less than 0.0005.
    Translacion_Forzada(1, W.PtoX[1], W.PtoY[1], W.PtoZ[1]);
    // The dialog shows three decimals, so accepting it unchanged moves the drawing from 100.00021
    // to 100.000, a shift of 0.00021. This is why the checks below allow a tolerance.
    EXPECT_EQ(Guion().formularios[0].campos[2].valor, QStringLiteral("100.000"));
    EXPECT_NEAR(W.PtoX[2], 110, 0.0005);
    // Picked in empty space, Z left at its default: elevations kept.
    Guion().propiedades = {acepta({{3, "0"}, {4, "0"}})};
    // Point number 0 means that a bare position was picked. The shift from (100, 200) to (0, 0)
    // applies to the whole drawing, texts included.
    Translacion_Forzada(0, 100, 200, 0);
    EXPECT_EQ(Guion().formularios[1].campos[0].valor, QStringLiteral("Señalado gráficamente"));
    EXPECT_NEAR(W.PtoX[2], 10, 0.001);
    EXPECT_NEAR(W.PtoY[2], 10, 0.001);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 60);
    EXPECT_NEAR(W.Texto_Datos[1].X, 0, 0.001);
}
