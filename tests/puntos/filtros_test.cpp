/*
 * Covers orders that pick points by their code or by lying inside a polyline, and then move them
 * to another layer or delete them. The code comparison is tried alone first, then through the
 * dialogs that use it. Results are read from the layer of each point, the polyline vertices and
 * the final message.
 */
#include "dibujo_prueba.h"
#include "model/puntos_filtros.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Filtros, CoincidenciaDeCodigo) {
    const struct {
        const char* codigo;
        const char* dado;
        bool exacto, coincide;
    } casos[] = {
        {"A", "A", false, true},  {"BA", "A", false, true}, {"A1", "A", false, true}, {"a", "A", false, false},
        {"A", "A", true, true},   {"A ", "A", true, false}, {"", "", false, false},   {"X", "", false, true},
        {"", "", true, true},
    };
    // When not exact, the given text may appear anywhere in the code, with case respected. An
    // empty given text then matches "X" but not an empty code. When exact, the two must be equal
    // down to a trailing blank, and two empty texts do match.
    for (const auto& c : casos)
        EXPECT_EQ(Codigo_Coincide(QString::fromUtf8(c.codigo), QString::fromUtf8(c.dado), c.exacto), c.coincide)
            << c.codigo << "/" << c.dado << "/" << c.exacto;
}

TEST(Filtros, FiltradoCreaCapaApagadaCadaVez) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    W.PtoCod[1] = QStringLiteral("A"), W.PtoCod[2] = QStringLiteral("BA"), W.PtoCod[3] = QStringLiteral("a");
    W.PtoCod[4] = QStringLiteral("A");
    W.PtoCapa[4] = 2; // off
    auto& g = Guion();
    // The same answer twice, once for each run of the filter.
    g.propiedades = {{false, {{1, "A"}}}, {false, {{1, "A"}}}};
    Propiedades_Filtrado2D();
    ASSERT_EQ(W.NCapas, 3);
    EXPECT_EQ(W.Capa_Datos[3].Nombre, QStringLiteral("Filtrado por Codigo"));
    EXPECT_EQ(W.Capa_Datos[3].Activa, 0);
    EXPECT_EQ(W.PtoCapa[1], 3);
    EXPECT_EQ(W.PtoCapa[2], 3);
    // Lower-case "a" does not match, and point 4 has the right code but sits on the layer that is
    // off, so two points are moved.
    EXPECT_EQ(W.PtoCapa[3], 1);
    EXPECT_EQ(W.PtoCapa[4], 2);
    EXPECT_EQ(g.Textos().value(0), QStringLiteral("Se han cambiado de capa 2 puntos encontrados"));
    // Brought back to a visible layer so that the second run has a point to find. That run adds a
    // fourth layer with the same name instead of using the third again.
    W.PtoCapa[1] = 1;
    Propiedades_Filtrado2D();
    EXPECT_EQ(W.NCapas, 4);
    EXPECT_EQ(W.Capa_Datos[4].Nombre, QStringLiteral("Filtrado por Codigo"));
}

TEST(Filtros, EliminarPorCodigoRenumera) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    W.PtoCod[2] = QStringLiteral("BORRA");
    Pol({1, 3, 4});
    Guion().propiedades = {{false, {{1, "BORRA"}, {2, "1"}}}};
    Propiedades_Eliminar_Por_Codigo();
    ASSERT_EQ(W.NPuntos, 3);
    // With point 2 gone, points 3 and 4 become 2 and 3, and the polyline 1 3 4 must follow them to
    // 1 2 3.
    EXPECT_EQ(Vertices(1), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Guion().Textos().value(0), QStringLiteral("Se han eliminado  1 puntos encontrados"));
}

TEST(Filtros, PuntosInteriorPolilinea) {
    Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {1, 1, 0}, {8, 8, 0}});
    Capa_Anade(QStringLiteral("Destino"), -1, 0, 0);
    // The current layer is the destination of the move.
    W.CapaActual = 3;
    W.PtoCapa[4] = 2; // off layers move too
    Pol({1, 2, 3});
    Ptos_int_Pol(1);
    // The polyline's own vertices count as inside. Point 4 at (1, 1) is within the triangle, while
    // point 5 at (8, 8) is past the side where X + Y = 10 and keeps its layer.
    EXPECT_EQ(W.PtoCapa[1], 3);
    EXPECT_EQ(W.PtoCapa[2], 3);
    EXPECT_EQ(W.PtoCapa[3], 3);
    EXPECT_EQ(W.PtoCapa[4], 3);
    EXPECT_EQ(W.PtoCapa[5], 1);
    EXPECT_TRUE(Guion().Textos().value(0).endsWith(QStringLiteral(" puntos a la capa Destino")));
}
