/*
 * Runs the deletion of points between two heights, from the limits its dialog proposes to the
 * final confirmation. The scripted double supplies the edited limits and the answer, and the tests
 * then read the remaining points, the messages and the selection. Declining, cancelling and
 * crossed limits must each leave the points in place.
 */
#include "work/seleccion_estado.h"
#include "dibujo_prueba.h"
#include "model/puntos_cotas.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Cotas, MargenesYCapasApagadas) {
    Dibujo_Puntos({{0, 0, 100.005}, {1, 0, 100.02}, {2, 0, 49.995}, {3, 0, 75}, {4, 0, 300}, {5, 0, 100.02}});
    W.PtoCapa[5] = 2; // off: never proposed, never deleted
    auto& g = Guion();
    // Limits 100 and 50 also take 100.005 and 49.995, so a small margin applies at both ends, but
    // 100.02 lies beyond it. With 75 that makes the three points deleted; the 300 is on the layer
    // that is off.
    g.propiedades = {{false, {{6, "100"}, {7, "50"}}}};
    g.respuestas = {msg::RespSi};
    Ptos_Eliminar_por_Cotas();
    const auto& f = g.formularios.at(0);
    EXPECT_EQ(f.campos[2].etiqueta, QStringLiteral("Máxima (en nº 2)")); // first of the two highest
    EXPECT_EQ(f.campos[3].etiqueta, QStringLiteral("Mínima (en nº 3)"));
    EXPECT_EQ(g.Textos().value(0), QStringLiteral("Se elimiran 3 puntos\n¿Quieres seguir?"));
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 100.02);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 300);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 100.02);
}

TEST(Cotas, PropuestaSinCambiosTomaTodoYNoGuardaSeleccion) {
    Dibujo_Puntos({{0, 0, 1.234}, {1, 0, 9.876}});
    auto& g = Guion();
    g.respuestas = {msg::RespNo};
    Ptos_Eliminar_por_Cotas();
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(Seleccion.NSelPto, 2); // No keeps them selected

    // A cancelled dialog deletes nothing, not even the selection made before.
    g.propiedades = {{true, {}}};
    // A Yes is waiting in the queue, so a confirmation asked after the cancelled dialog would
    // delete the two points still selected.
    g.respuestas = {msg::RespSi};
    Ptos_Eliminar_por_Cotas();
    EXPECT_EQ(W.NPuntos, 2);

    // Minimum above maximum: nothing found.
    g.propiedades = {{false, {{6, "1"}, {7, "5"}}}};
    g.mostrados.clear();
    Ptos_Eliminar_por_Cotas();
    EXPECT_EQ(g.Textos(), QStringList{QStringLiteral("No se han encontrado puntos con los criterios dados")});
    EXPECT_EQ(W.NPuntos, 2);
}
