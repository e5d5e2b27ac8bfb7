/*
 * Checks how polylines are created, typed, tested for closure and searched, and how rectangles,
 * fixed windows, polygons and two-point lines are built. The tests share the global work W: they
 * set up layers and points where needed, call a creator, then read back the counts and the vertex
 * arrays. Vertices count from 1, and slot 0 carries the type code. Expected point and polyline
 * numbers assume an empty work at the start, so the order of creation matters.
 */
#include "view/interaccion.h"
#include "road/linea_2_puntos.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "model/figuras.h"
#include "model/polilineas_crea.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace qlm;

namespace {
void tres_capas() {
    for (int i = 0; i < 3; ++i) Capa_Anade(QStringLiteral("C%1").arg(i), -1, 0, 0);
}
// Fills from index 1, the base the vertex coordinates are read from, so n values need an upper
// bound of n.
Arreglo<double> arr(std::initializer_list<double> v) {
    Arreglo<double> a;
    a.Redim(int32_t(v.size()));
    int32_t i = 1;
    for (double x : v) a[i++] = x;
    return a;
}
} // namespace

TEST(Polilineas, CreaYCapas) {
    tres_capas();
    Poli_crea(1, 0);
    EXPECT_EQ(W.NPol, 0);
    // With neither a layer argument nor a current layer, the last of the three layers is used and
    // also becomes the current one.
    W.CapaActual = 0;
    Poli_crea(4, 0);
    EXPECT_EQ(W.CapaActual, 3);
    EXPECT_EQ(W.Poli_Datos[1].Capa, 3);
    EXPECT_EQ(W.Poli_Datos[1].Vertices.Limite_Superior(), 4);
    W.CapaActual = 1;
    Poli_crea(4, 2);
    EXPECT_EQ(W.Poli_Datos[2].Capa, 2);
    EXPECT_EQ(W.CapaActual, 1);
}

TEST(Polilineas, LineaRangoYConXYZ) {
    tres_capas();
    W.CapaActual = 2;
    for (int i = 0; i < 8; ++i) Punto_crea(QString(), i, i, 0, QString(), 1);
    int32_t capa = 0;
    // The layer is passed as 0 and comes back as the current layer, 2.
    Poli_crea_LINEA(1, 2, capa, -72);
    EXPECT_EQ(capa, 2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -72);
    // Only 8 points exist, so an end at 9 makes no polyline.
    Poli_crea_LINEA(1, 9, capa, 0);
    EXPECT_EQ(W.NPol, 1);
    // Four points give five vertices, because the first is repeated to close the figure.
    Poli_crea_de_rango(5, 8);
    EXPECT_EQ(W.Poli_Datos[2].NVertices, 5);
    EXPECT_EQ(W.Poli_Datos[2].Vertices[5], 5);
    EXPECT_EQ(W.Poli_Datos[2].Vertices[4], 8);
    // The fourth position equals the first in X, Y and Z, so its point is shared: 8 + 3 = 11. In
    // the next call Z differs, so four points are added, 11 + 4 = 15.
    Poli_crea_con_XYZ(4, arr({0, 1, 1, 0}), arr({0, 0, 1, 0}), arr({5, 5, 5, 5}));
    EXPECT_EQ(W.NPuntos, 11);
    EXPECT_EQ(W.Poli_Datos[3].Vertices[4], W.Poli_Datos[3].Vertices[1]);
    EXPECT_TRUE(Pol_Cerrada_XY(3));
    Poli_crea_con_XYZ(4, arr({0, 1, 1, 0}), arr({0, 0, 1, 0}), arr({5, 5, 5, 6}));
    EXPECT_EQ(W.NPuntos, 15);
    EXPECT_TRUE(Pol_Cerrada_XY(4)); // a different point at the same X and Y
    // Point 15 is the last vertex of polyline 4; a shift of 1e-9 in X is already enough to open
    // it.
    W.PtoX[15] = 1e-9;
    EXPECT_FALSE(Pol_Cerrada_XY(4));
    EXPECT_TRUE(Pol_Cerrada_XY(99));
}

TEST(Polilineas, NombresYBusquedaPorTipo) {
    struct C { int32_t k; const char* n; };
    // The axis number is read out of the code, -3012 giving 12; codes with no name of their own
    // give an empty text.
    for (const C& c : {C{-3012, "Obra Lineal Eje 12"}, C{-61, "Sólida"}, C{101, "Tuberia"}, C{2, "Circulo (2 pun)"},
                       C{0, ""}, C{4, ""}, C{100, ""}, C{-3100, ""}, C{-402, "Rasante en Alzado"}})
        EXPECT_EQ(Pol_Tipo_Nombre_De(c.k), QString::fromUtf8(c.n)) << c.k;
    tres_capas();
    Punto_crea(QString(), 0, 0, 0, QString(), 1);
    Poli_crea(2, 0);
    W.Poli_Datos[1].Vertices[0] = -400;
    W.Poli_Datos[1].NVertices = 1;
    EXPECT_FALSE(Pol_Busca_por_Tipo(-400));
    W.Poli_Datos[1].NVertices = 5; // the vertex array is shorter than the count: marked for repair
    EXPECT_FALSE(Pol_Busca_por_Tipo(-400));
    EXPECT_EQ(Sesion.Limpieza_Pendiente[1], u'1');
    W.Poli_Datos[1].NVertices = 2;
    EXPECT_TRUE(Pol_Busca_por_Tipo(-400));
    EXPECT_EQ(Pol_Tipo_Nombre(1), QStringLiteral("<Rasante en Alzado>"));
}

TEST(Figuras, ReusoDePuntosSoloEnCapasActivasYDentroDeLaTolerancia) {
    tres_capas();
    W.CapaActual = 1;
    // The tolerance applies to X and Y separately: 0.004 on both is a distance of about 0.0057,
    // yet the point is reused.
    Punto_crea(QString(), 0.004, 0.004, 3, QString(), 1);
    Punto_crea(QString(), 10.006, 5, 3, QString(), 1);
    Punto_crea(QString(), 10, 0, 3, QString(), 2);
    W.Capa_Datos[2].Activa = 0;
    int16_t capa = 1;
    Crea_Rectangulo(0, 0, 10, 5, capa);
    ASSERT_EQ(W.NPol, 1);
    const auto& v = W.Poli_Datos[1].Vertices;
    EXPECT_EQ(v[1], 1);        // within 0.005
    EXPECT_GT(v[3], 3);        // 0.006 off: a new point
    EXPECT_GT(v[4], 3);        // its layer is off: a new point
    EXPECT_EQ(W.PtoZ[v[2]], 0);
    Crea_Rectangulo(1, 1, 1, 1, capa);
    EXPECT_EQ(W.NPol, 1);
}

TEST(Figuras, VentanaFijaSoloConAlturasDistintas) {
    tres_capas();
    Punto_crea(QString(), 1, 1, 0, QString(), 1);
    Punto_crea(QString(), 2, 2, 0, QString(), 1);
    int16_t b = 0;
    // Both points have height 0, so no window is set and b keeps its 0. Raising one to 4 gives a
    // height range, and the corners may then come in reverse order.
    Crea_RectanguloV(0, 0, 5, 5, b);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Ventana_Fija.Activa, 0);
    W.PtoZ[2] = 4;
    Crea_RectanguloV(5, 5, 0, 0, b);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(Ventana_Fija.Activa, -1);
    EXPECT_DOUBLE_EQ(Ventana_Fija.ZMax, 4);
}

// Side counts and positions a typing slip or a damaged work can give: the polygon either closes
// with its n vertices or nothing is made, and nothing loops or swallows the memory.
TEST(Figuras, PoligonoConLadosOPosicionesFueraDeLoSensato) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char* que;
        double xc, yc, xv, yv;
        int32_t lados, puntos;
    } casos[] = {
        {"pentagon", 0, 0, 0, 10, 5, 5},
        {"far out", 1e17, 1e17, 1e17, 1.5e17, 7, 7},
        {"huge radius", 0, 0, 0, 1e300, 4, 4},
        {"most sides", 0, 0, 3, 4, Poligono_Lados_Max, Poligono_Lados_Max},
        {"too many sides", 0, 0, 3, 4, Poligono_Lados_Max + 1, 0},
        {"all the sides an integer holds", 0, 0, 3, 4, std::numeric_limits<int32_t>::max(), 0},
        {"negative sides", 0, 0, 3, 4, -3, 0},
        {"centre not a number", nan, 0, 3, 4, 6, 0},
        {"vertex infinite", 0, 0, std::numeric_limits<double>::infinity(), 4, 6, 0},
    };
    for (const auto& c : casos) {
        // Each case starts from an empty work, so the counts below belong to this polygon alone.
        Estado_Reiniciar();
        int16_t capa = 0;
        Crea_Poligono(c.xc, c.yc, c.xv, c.yv, capa, c.lados);
        EXPECT_EQ(W.NPuntos, c.puntos) << c.que;
        EXPECT_EQ(W.NPol, c.puntos > 0 ? 1 : 0) << c.que;
        // The closing vertex repeats the first point: 5 sides give 5 points and 6 vertices.
        if (W.NPol == 1) EXPECT_EQ(W.Poli_Datos[1].NVertices, c.puntos + 1) << c.que;
    }
}

TEST(LineaDosPuntos, NuncaReusaPuntos) {
    tres_capas();
    Crea_Linea_2_Puntos(0, 0, 5, 5);
    // The same ends again still create points 3 and 4 instead of sharing 1 and 2.
    Crea_Linea_2_Puntos(0, 0, 5, 5);
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("/"));
    EXPECT_EQ(W.Poli_Datos[2].Vertices[0], 0);
    EXPECT_EQ(W.Poli_Datos[2].Vertices[1], 3);
    EXPECT_EQ(W.Poli_Datos[2].Vertices[2], 4);
}
