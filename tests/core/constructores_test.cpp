/*
 * Checks the constructors that append points, polylines, texts and layers to the working drawing
 * W, by calling them and reading back counts, array bounds and stored fields. The common thread is
 * the layer rule: a valid layer argument is used as given, otherwise the current layer
 * W.CapaActual serves, and that may itself need repair. Fixed indexes such as W.PtoCapa[1] hold
 * only if W is empty when a test begins. The last test drives the counts to their limit and reads
 * the reported messages.
 */
#include "work/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "work/en3d_estado.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {
// Gives the layer tests the valid range 1 to 3, so that 0, 5, -2 and 9 all lie outside it.
void tres_capas() {
    for (int i = 1; i <= 3; ++i) Capa_Anade(QStringLiteral("C%1").arg(i), -1, 0, 0);
}
} // namespace

// With no current layer the two point constructors differ: Punto_crea falls back to the first
// layer, Ptos_crea_uno_NXYZC to the last. Both write their choice back to W.CapaActual.
TEST(Constructores, PointLayerRules) {
    tres_capas();
    W.CapaActual = 0;
    Punto_crea(QStringLiteral("1"), 1, 2, 3, QStringLiteral("C"), 0);
    EXPECT_EQ(W.PtoCapa[1], 1);
    EXPECT_EQ(W.CapaActual, 1);

    // Cleared again because the call above left layer 1 current, which would be accepted and hide
    // the fallback to layer 3.
    W.CapaActual = 0;
    Ptos_crea_uno_NXYZC(QStringLiteral("2"), 1, 2, 3, QStringLiteral("C"), 0);
    EXPECT_EQ(W.PtoCapa[2], 3);
    EXPECT_EQ(W.CapaActual, 3);

    // Arguments 5 and -2 are out of range and yield to the current layer 2, while 3 is the highest
    // valid layer and is kept.
    W.CapaActual = 2;
    Punto_crea(QStringLiteral("3"), 0, 0, 0, QString(), 5); // above NCapas
    Punto_crea(QStringLiteral("4"), 0, 0, 0, QString(), -2);
    Punto_crea(QStringLiteral("5"), 0, 0, 0, QString(), 3);
    EXPECT_EQ(W.PtoCapa[3], 2);
    EXPECT_EQ(W.PtoCapa[4], 2);
    EXPECT_EQ(W.PtoCapa[5], 3);

    W.CapaActual = 9; // above NCapas: only the clamping constructor repairs it
    Ptos_crea_uno_NXYZC(QStringLiteral("6"), 0, 0, 0, QString(), 0);
    EXPECT_EQ(W.CapaActual, 3);
}

TEST(Constructores, PointFields) {
    Punto_crea(QStringLiteral("P7"), 10.5, 20.25, 3.125, QStringLiteral("ARBOL"), 0);
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_EQ(W.PtoNum.Limite_Superior(), 1);
    EXPECT_EQ(W.PtoNum[1], QStringLiteral("P7"));
    // These coordinates are exact binary fractions, so they can be compared without a tolerance.
    EXPECT_EQ(W.PtoX[1], 10.5);
    EXPECT_EQ(W.PtoY[1], 20.25);
    EXPECT_EQ(W.PtoZ[1], 3.125);
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("ARBOL"));
    EXPECT_TRUE(W.PtoTxt[1].isEmpty());
    // One index addresses the same point in each of these arrays, so they must grow together; a
    // shorter one would be read past its end.
    for (auto ub : {W.PtoX.Limite_Superior(), W.PtoY.Limite_Superior(), W.PtoZ.Limite_Superior(),
                    W.PtoCod.Limite_Superior(), W.PtoTxt.Limite_Superior(), W.PtoCapa.Limite_Superior()})
        EXPECT_EQ(ub, 1);
}

TEST(Constructores, PointIn3DViewKeepsTrueCoordinates) {
    En3D_Estado.Activa = -1;
    En3D_Estado.Xc = 100;
    En3D_Estado.Yc = 200;
    En3D_Estado.Rz = 3.14159265358979 / 2; // quarter turn: (dx, dy) -> (-dy, dx)
    En3D_Estado.Of = 0, En3D_Estado.Rx = 0;
    Punto_crea(QStringLiteral("1"), 103, 201, 5, QString(), 0);
    EXPECT_EQ(W.PtoX[1], 103);
    EXPECT_EQ(W.PtoY[1], 201);
    EXPECT_EQ(W.PtoZ[1], 5);
    // The offset from the centre is (103 - 100, 201 - 200) = (3, 1), which the quarter turn takes
    // to (-1, 3). The angle is a rounded decimal, hence the tolerance.
    EXPECT_NEAR(En3D_Estado.Vista_X[1], -1, 1e-9);
    EXPECT_NEAR(En3D_Estado.Vista_Y[1], 3, 1e-9);
}

TEST(Constructores, PointsRedim) {
    W.CapaActual = 0;
    Ptos_Redim(3);
    EXPECT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.CapaActual, 1);
    EXPECT_EQ(W.PtoCapa[3], 1);
    EXPECT_EQ(W.PtoX[3], 0);
    EXPECT_TRUE(W.PtoNum[3].isEmpty());

    // Polylines, triangles and contours depend on the points, so emptying the points must clear
    // them too. The triangle and contour counts are set by hand, without filling their arrays.
    Crea_Pol(2);
    W.NTri = 5;
    W.Curvado_Datos.NCurvas = 4;
    Ptos_Redim(0);
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(W.NPol, 0);
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0);
    EXPECT_EQ(W.Curvado_Datos.Curvas.Limite_Superior(), 0);
}

TEST(Constructores, PolylineKindsAndLayers) {
    tres_capas();
    W.CapaActual = 2;
    Crea_Pol(3);
    // Read p only before the next constructor call, since growing the array may move its elements.
    const Poli_Datos& p = W.Poli_Datos[1];
    EXPECT_EQ(p.NVertices, 3);
    EXPECT_EQ(p.Vertices.Limite_Superior(), 3);
    // Slot 0 holds the kind and the vertices start at 1, so three vertices need an upper bound of
    // 3 and four slots.
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(p.Vertices[i], 0);
    EXPECT_EQ(p.Capa, 2);
    EXPECT_EQ(p.Color, 0);

    struct Caso { int32_t kind, esperado; };
    // Kinds -3001, -3005 and -3098 are all stored as -3200. The neighbour -3099 stays as it is,
    // which pins the edge of that range.
    for (Caso c : {Caso{-3005, -3200}, Caso{-3001, -3200}, Caso{-3098, -3200}, Caso{-3099, -3099},
                   Caso{-400, -400}, Caso{0, 0}}) {
        Arreglo<int32_t> v;
        v.Redim(2);
        v[0] = c.kind;
        v[1] = 7;
        v[2] = 8;
        Pol_crea_de_Ptos(2, v, 0);
        EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[0], c.esperado) << c.kind;
        EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[2], 8);
        EXPECT_EQ(W.Poli_Datos[W.NPol].Capa, 2);
    }
    Pol_crea_2_Vertices(4, 5, 3);
    EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[1], 4);
    EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[2], 5);
    EXPECT_EQ(W.Poli_Datos[W.NPol].Capa, 3);

    W.CapaActual = 0;
    Arreglo<int32_t> idx;
    idx.Redim(2);
    idx[1] = 1;
    idx[2] = 2;
    // Without a current layer this constructor takes the last one, 3, and makes it current, as
    // Ptos_crea_uno_NXYZC does.
    Crea_Pol_Capa(2, idx);
    EXPECT_EQ(W.CapaActual, 3);
    EXPECT_EQ(W.Poli_Datos[W.NPol].Capa, 3);
    EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[0], 0);
}

TEST(Constructores, TableFrame) {
    // The frame starts at y 10 and is 10 high, so point 3 lies at (20, 0). Four points serve five
    // vertices because the last vertex repeats point 1 to close the outline.
    Figura_crea(0, 10, 20, 10, 1, 0, 0);
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.NPol, 1);
    const Poli_Datos& p = W.Poli_Datos[1];
    EXPECT_EQ(p.NVertices, 5);
    EXPECT_EQ(p.Vertices[1], 1);
    EXPECT_EQ(p.Vertices[5], 1);
    EXPECT_EQ(W.PtoX[3], 20);
    EXPECT_EQ(W.PtoY[3], 0);
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("/"));
    EXPECT_EQ(p.Color, 0);

    Estado_Reiniciar();
    // Each band adds two points and one polyline: 4 + 2 + 2 = 8 points and 1 + 2 = 3 polylines.
    // The lines fall at 10 - 2 = 8 and 10 - 10 + 3 = 3.
    Figura_crea(0, 10, 20, 10, 0, 2, 3);
    EXPECT_EQ(W.NPuntos, 8);
    EXPECT_EQ(W.NPol, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(W.Poli_Datos[i].Color, 255);
    EXPECT_EQ(W.PtoY[5], 8);  // header band line at y0 - s
    EXPECT_EQ(W.PtoY[7], 3);  // bottom band line at y0 - h + b
    EXPECT_EQ(W.Poli_Datos[3].Vertices[1], 7);
    EXPECT_EQ(W.Poli_Datos[3].Vertices[2], 8);
}

TEST(Constructores, Texts) {
    tres_capas();
    W.CapaActual = 0;
    Crea_Texto(QStringLiteral("Hola"), 1, 2, 50, 0.5, QStringLiteral("Cour"), 0, 0);
    const Texto_Datos& t = W.Texto_Datos[1];
    EXPECT_EQ(W.NTex, 1);
    EXPECT_EQ(t.Fuente, QStringLiteral("Arial"));
    EXPECT_TRUE(t.Estilo.isEmpty());
    EXPECT_EQ(t.Color, 0);
    EXPECT_EQ(t.Capa, 3);
    EXPECT_EQ(t.Orientacion, 50);
    EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 1);

    // Switched off by hand to show that creating a text turns the display of texts on again.
    W.Ver_Flags.Textos_Ver() = 0;
    Crea_Texto(QStringLiteral("B"), 0, 0, 0, 1, QStringLiteral("Times New Roman"), 1, 42);
    EXPECT_EQ(W.Texto_Datos[2].Fuente, QStringLiteral("Times New Roman"));
    EXPECT_EQ(W.Texto_Datos[2].Color, 1);
    EXPECT_EQ(W.Texto_Datos[2].Estilo, QStringLiteral("42"));
    EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 1);

    // "Con_fondo" is kept as the font, whereas "Cour" above became Arial. The style comes out as
    // "9" although no argument is 9.
    Crea_Texto_Curvado(QStringLiteral("105"), 0, 0, 0, 1, 1, 0, QStringLiteral("Con_fondo"), 0);
    const Texto_Datos& c = W.Texto_Datos[3];
    EXPECT_EQ(c.Fuente, QStringLiteral("Con_fondo"));
    EXPECT_EQ(c.Estilo, QStringLiteral("9"));
    EXPECT_EQ(c.Curvado, 1);
    EXPECT_EQ(c.Color, 1);
}

// The name is no key: a repeated one still gets its own slot, and the newest layer becomes
// current.
TEST(Constructores, LayersAppendEvenWithTheSameName) {
    Capa_Anade(QStringLiteral("Muro"), -1, 255, 2);
    Capa_Anade(QStringLiteral("Muro"), 0, 0, 1);
    EXPECT_EQ(W.NCapas, 2);
    EXPECT_EQ(W.CapaActual, 2);
    EXPECT_EQ(W.Capa_Datos[1].Color, 255);
    EXPECT_EQ(W.Capa_Datos[1].Tipo, 2);
    EXPECT_EQ(W.Capa_Datos[2].Nombre, QStringLiteral("Muro"));
    EXPECT_EQ(W.Capa_Datos[2].Grosor, 0.0f);
}

TEST(Constructores, FailureIsReportedWithTheLiteralName) {
    W.NPuntos = 5; // arrays never sized: growing must keep counts and bounds apart
    // The next index would be 2147483648, which does not fit in 32 bits. The constructor reports
    // the overflow instead of letting it reach the caller.
    W.NPuntos = std::numeric_limits<int32_t>::max();
    Punto_crea(QStringLiteral("1"), 0, 0, 0, QString(), 0);
    auto& g = prueba::Guion();
    ASSERT_EQ(g.informes.size(), 1u);
    EXPECT_EQ(g.informes[0].mensaje, QStringLiteral(" Punto_crea - Error nº 6: Desbordamiento"));

    W.NTex = std::numeric_limits<int32_t>::max();
    Crea_Texto(QStringLiteral("x"), 0, 0, 0, 1, QString(), 0, 0);
    ASSERT_EQ(g.informes.size(), 2u);
    EXPECT_EQ(g.informes[1].mensaje, QStringLiteral("Crea Texto  - Error nº 6: Desbordamiento"));
}
