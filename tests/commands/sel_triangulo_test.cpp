// The triangle picker, its deletion and the diagonal flip; the contour under the cursor.
#include "arnes.h"
#include "commands/busca_triangulo.h"
#include "view/sel_estado.h"
#include "sel_fixture.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

// Drives the triangle picker and the diagonal flip on hand-made meshes, first by direct calls and
// then through commands, mouse moves and clicks. Points count from 1 but triangles from 0, with
// W.NTri the last index rather than the count. Deleting a triangle shifts the later ones down one
// place, so an index held across a deletion points at another triangle.
TEST(Sel_Triangulo, BorrarDesplazaLosSiguientes) {
    Dibujo_Base();
    for (int i = 0; i < 12; ++i) Punto(i * 10, (i % 2) * 10);
    W.Tri1.Redim(9), W.Tri2.Redim(9), W.Tri3.Redim(9);
    for (int t = 0; t <= 9; ++t) W.Tri1[t] = t + 1, W.Tri2[t] = t + 2, W.Tri3[t] = t + 3;
    W.NTri = 9;
    // inside triangle 3: points 4, 5, 6 = (30,10), (40,0), (50,10)
    Tri_Cercano(40, 6, -1, -1, -1);
    EXPECT_EQ(W.NTri, 8);
    // Old triangle 4, whose first point is 5, has moved into slot 3.
    EXPECT_EQ(W.Tri1[3], 5);
    EXPECT_EQ(Captura.Etiqueta_Estado3, "Tri=3->suprimido");
    Tri_Cercano(5000, 5000, 0, 0, 0);
    EXPECT_EQ(Captura.Tri_Senalado, -1) << "farther than 100 pixels from every test point";
}

TEST(Sel_Triangulo, PermutaDiagonal) {
    Dibujo_Base();
    const int32_t p = Punto(0, 0), q = Punto(10, 0), r = Punto(5, 5), s = Punto(5, -5);
    Triangulos({{p, q, r}, {q, p, s}});
    Tri_Permuta_Diagonal(5, 0);
    EXPECT_EQ((std::array<int32_t, 3>{W.Tri1[0], W.Tri2[0], W.Tri3[0]}), (std::array<int32_t, 3>{p, r, s}));
    EXPECT_EQ((std::array<int32_t, 3>{W.Tri1[1], W.Tri2[1], W.Tri3[1]}), (std::array<int32_t, 3>{q, r, s}));
    // not convex: s moved so that r-s misses the edge p-q
    W.PtoX[s] = 20, W.PtoY[s] = -1;
    // The first flip rewrote both triangles, so they are set up again. The line r-s now crosses y
    // = 0 at x = 17.5, beyond q at x = 10, and the flip must leave them alone.
    Triangulos({{p, q, r}, {q, p, s}});
    Tri_Permuta_Diagonal(5, 0);
    EXPECT_EQ(W.Tri3[0], r);
}

TEST(Sel_Triangulo, CurvaPorVentanaDeCota) {
    Dibujo_Base();
    W.Ver_Flags.Terreno.Curvas_Ver = 1;
    W.Ver_Flags.Terreno.Equidistancia_Finas = 1;
    auto& c = W.Curvado_Datos;
    c.NCurvas = 2;
    c.Curvas.Redim(2);
    for (int k = 1; k <= 2; ++k) {
        c.Curvas[k].NVertices = 1;
        c.Curvas[k].Vertices.Redim(1);
        c.Curvas[k].Vertices[0] = {0, 0, 100.0 + k};
        c.Curvas[k].Vertices[1] = {10, 0, 100.0 + k};
    }
    int32_t i = -1;
    Curva_Cercana_Cota(5, 1, i, 101.5);
    // Levels 101 and 102 both lie within 1 of 101.5 and equally near the cursor; the first curve
    // is taken.
    EXPECT_EQ(i, 1);
    Curva_Cercana_Cota(5, 1, i, 100);            // level 101 equals Z + d: excluded
    EXPECT_EQ(i, 0);
    W.Ver_Flags.Terreno.Equidistancia_Finas = 0;
    // With an interval of 0 the level window is empty, so even a curve at exactly Z = 101 is not
    // found.
    Curva_Cercana_Cota(5, 1, i, 101);
    EXPECT_EQ(i, 0);
}

// The commands reach the picker: each move marks the triangle under the cursor, the click
// deletes it or flips the diagonal, and the command stays armed.
TEST(Sel_Triangulo, OrdenesDeBorrarYPermutarPorClics) {
    Obra_Un_Dibujo();
    Dibujo_Base();
    const int32_t p = Punto(100, 100), q = Punto(200, 100), r = Punto(150, 200), s = Punto(150, 0);
    Triangulos({{p, q, r}, {q, p, s}});
    Ejecuta_Orden(QStringLiteral("2622"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("BorraTriUno"));
    Raton_Mueve(0, 0, Pantalla_X(150), Pantalla_Y(50));
    EXPECT_EQ(Captura.Tri_Senalado, 1);
    Clic(150, 150);
    // An NTri of 0 means one triangle is left: old triangle 1, now in slot 0.
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Tri3[0], s) << "the triangle left is the one below";
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("BorraTriUno"));
    Tecla(27);

    Triangulos({{p, q, r}, {q, p, s}});
    Ejecuta_Orden(QStringLiteral("2652"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Tri_Permutar"));
    // The click falls on the middle of p-q, the side both triangles share.
    Clic(150, 100);
    EXPECT_EQ((std::array<int32_t, 3>{W.Tri1[0], W.Tri2[0], W.Tri3[0]}), (std::array<int32_t, 3>{p, r, s}));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Tri_Permutar"));
}
