/*
 * Drives Utm_a_Geograficas through a scripted point editor. A test queues a callback that receives
 * the table the command built, changes it and returns true to accept or false to cancel; the tests
 * then read the working arrays W and the stored zone. Covered are accepted edits, cancelling, an
 * empty drawing and the limit on points.
 */
#include "work/constructores.h"
#include "core/estado.h"
#include "model/utm_orden.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "view/marcas.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// The first point is chosen for an exact answer: easting 500000 at northing 0 lies on the central
// meridian of zone 30, 6*30 - 183 = -3 degrees, on the equator.
void dos_puntos() {
    Capa_Anade(QStringLiteral("Puntos"), -1, Color_QB(14), 0);
    Punto_crea("1", 500000, 0, 10, "A", 1);
    Punto_crea("2", 440000, 4470000, 650, "B", 1);
}

} // namespace

TEST(Utm_a_Geograficas, EditorShowsGeographicAndBringsBackEdits) {
    dos_puntos();
    auto& g = prueba::Guion();
    g.ediciones_puntos.push_back([](Tabla_Puntos& t) {
        double lon = 0, lat = 0;
        t.a_geo(t.filas[0].x, t.filas[0].y, lon, lat, t.huso);
        EXPECT_NEAR(lon, -3, 1e-9);
        EXPECT_NEAR(lat, 0, 1e-9);
        t.filas[1].z = 651.5;
        // The new row names layer 2, which exists only once "Nueva" is appended on the next line;
        // layers count from 1 in list order.
        t.filas.push_back({"3", "C", 441000, 4471000, 660, 2});
        t.capas << "Nueva";
        // A negative zone means the southern hemisphere.
        t.huso = -31;
        return true;
    });
    Utm_a_Geograficas();
    ASSERT_EQ(g.tablas_puntos.size(), 1u);
    EXPECT_EQ(g.tablas_puntos[0].huso, 30);
    EXPECT_EQ(g.tablas_puntos[0].capas, QStringList{"Puntos"});
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.PtoZ[2], 651.5);
    EXPECT_EQ(W.PtoNum[3], "3");
    EXPECT_EQ(W.PtoCod[3], "C");
    EXPECT_EQ(W.PtoCapa[3], 2);
    ASSERT_EQ(W.NCapas, 2);
    EXPECT_EQ(W.Capa_Datos[2].Nombre, "Nueva");
    EXPECT_EQ(W.Capa_Datos[2].Activa, -1);
    EXPECT_EQ(W.Capa_Datos[2].Color, Color_QB(14));
    EXPECT_EQ(W.CapaActual, 1);
    // The zone chosen is the works' zone from now on: 31 south is item 91.
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Eart", "Huso", 30), "91");
    // Reading the zone back turns item 91 into -31 again, so the stored item and the signed zone
    // convert both ways.
    EXPECT_EQ(Huso_Guardado(), -31);
    EXPECT_TRUE(g.informes.empty());
}

TEST(Utm_a_Geograficas, CancelChangesNothing) {
    dos_puntos();
    auto& g = prueba::Guion();
    g.ediciones_puntos.push_back([](Tabla_Puntos& t) {
        // Emptying the rows before cancelling shows that the editor works on a table apart from
        // the drawing: both points must survive.
        t.filas.clear();
        return false;
    });
    Utm_a_Geograficas();
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(W.PtoX[1], 500000);
}

TEST(Utm_a_Geograficas, PointsTypedIntoAnEmptyDrawingAreShown) {
    // Points are switched off beforehand, so the final 1 can only come from the command.
    W.Ver_Flags.Puntos_Ver() = 0;
    prueba::Guion().ediciones_puntos.push_back([](Tabla_Puntos& t) {
        t.filas.push_back({"1", "", 1, 2, 3, 1});
        return true;
    });
    Utm_a_Geograficas();
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_EQ(W.Ver_Flags.Puntos_Ver(), 1);
}

TEST(Utm_a_Geograficas, AtMost32700Points) {
    auto& g = prueba::Guion();
    // The arrays are sized before the count is raised, so that each counted point has a slot. At
    // 32701 the command shows a message and never opens the editor.
    Puntos_Redim_Preserve(32701);
    W.NPuntos = 32701;
    Utm_a_Geograficas();
    EXPECT_TRUE(g.tablas_puntos.empty());
    ASSERT_EQ(g.Textos().size(), 1);
    EXPECT_EQ(g.Textos()[0], QStringLiteral("El máximo nº de puntos admitido para \r\nesta versión es de 32700 y hay 32701 puntos"));
    EXPECT_EQ(g.mostrados[0].titulo, QStringLiteral("Utm a Geográficas:"));

    // Lowering only the count to 32700 reaches the exact limit, which is still accepted; the
    // arrays may be larger than the count.
    W.NPuntos = 32700;
    Utm_a_Geograficas();
    ASSERT_EQ(g.tablas_puntos.size(), 1u);
    EXPECT_EQ(g.tablas_puntos[0].filas.size(), 32700u);
}
