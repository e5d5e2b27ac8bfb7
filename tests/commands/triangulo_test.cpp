// The terrain triangle made from three points: its checks, and the command by three clicks.
#include "arnes.h"
#include "commands/ordenes_servicios.h"
#include "sel_fixture.h"
#include "core/z_interpola.h"
#include "terrain/mdt_triangulo.h"

#include <array>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Triangulo, ComprobacionesAntesDeCrear) {
    Dibujo_Base();
    for (int i = 0; i < 9; ++i) Punto(100 + 50 * i, 100);
    struct Caso {
        int32_t a, b, c;
        const char* mensaje;
    } casos[] = {
        {5, 5, 9, "No puede haber puntos repetidos"},
        {1, 9, 1, "No puede haber puntos repetidos"},
        {0, 2, 3, "El vertice1= 0 no es válido tiene que ser un nº entero entre 1 y9"},
        {1, 2, 10, "El vertice3= 10 no es válido tiene que ser un nº entero entre 1 y9"},
        {-4, 2, 10, "El vertice1= -4 no es válido tiene que ser un nº entero entre 1 y9"},
    };
    auto& g = Guion();
    for (const auto& k : casos) {
        g.mostrados.clear();
        MDT_Crea_Triangulo(k.a, k.b, k.c, -1);
        ASSERT_EQ(g.mostrados.size(), 1u) << k.mensaje;
        EXPECT_EQ(g.mostrados[0].texto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(g.mostrados[0].titulo, QStringLiteral("Crear triángulo"));
        EXPECT_EQ(g.mostrados[0].estilo, msg::Critico);
        EXPECT_EQ(W.NTri, 0);
    }
}

TEST(Triangulo, SeAnadeAlFinalEnElOrdenDado) {
    Dibujo_Base();
    for (int i = 0; i < 5; ++i) Punto(100 + 50 * i, 100 + 30 * (i % 2));
    Triangulos({{1, 2, 3}, {2, 3, 4}});
    W.Ver_Flags.Terreno.MDT_Ver = 0;
    MDT_Crea_Triangulo(5, 3, 4, -1);
    ASSERT_EQ(W.NTri, 2);
    EXPECT_EQ(W.Tri1[1], 2) << "the triangles before it keep their index";
    EXPECT_EQ(W.Tri1[2], 5);
    EXPECT_EQ(W.Tri2[2], 3);
    EXPECT_EQ(W.Tri3[2], 4);
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Ver, 1);
    EXPECT_EQ(W.Ver_Flags.Terreno.Curvas_Metodo, 1);

    // Without any triangle the first one takes slot 0, as the model's clean-up would leave it.
    for (int32_t ntri : {0, -1}) {
        W.NTri = ntri;
        W.Tri1.Erase(), W.Tri2.Erase(), W.Tri3.Erase();
        if (ntri < 0) W.Tri1.Redim(0), W.Tri2.Redim(0), W.Tri3.Redim(0);
        MDT_Crea_Triangulo(1, 2, 3, -1);
        EXPECT_EQ(W.NTri, 0);
        ASSERT_EQ(W.Tri1.Limite_Superior(), 0);
        EXPECT_EQ(W.Tri3[0], 3);
        MDT_Crea_Triangulo(2, 3, 4, -1);
        EXPECT_EQ(W.NTri, 1);
        EXPECT_EQ(W.Tri1[0], 1) << "a one-triangle model grows at its end";
    }
}

TEST(Triangulo, TresClicsYLaOrdenSigueArmada) {
    Dibujo_Base();
    Obra_Un_Dibujo();
    for (auto [x, y] : {std::pair{100., 100.}, {300., 100.}, {200., 300.}}) Punto(x, y);
    Ejecuta_Orden(QStringLiteral("2612"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("CrearTrian"));
    Clic(600, 600);                        // empty ground: no corner
    EXPECT_EQ(Inter.Clics_Orden, 0);
    Clic(100, 100);
    EXPECT_EQ(Inter.Informa_Texto, QStringLiteral("       Señala el punto 2"));
    Raton_Mueve(0, 0, Pantalla_X(250), Pantalla_Y(250));
    EXPECT_TRUE(Inter.Lineas_Guia[3].Visible) << "a guide line from the first corner";
    Clic(300, 100);
    EXPECT_EQ(Inter.Informa_Texto, QStringLiteral("       Señala el punto 3"));
    Clic(200, 300);
    // The checks before the repeated command compact the model: the new triangle is the only one.
    ASSERT_EQ(W.NTri, 0);
    ASSERT_EQ(W.Tri1.Limite_Superior(), 0);
    EXPECT_EQ(W.Tri1[0], 1);
    EXPECT_EQ(W.Tri2[0], 2);
    EXPECT_EQ(W.Tri3[0], 3);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("CrearTrian")) << "armed again for the next triangle";
    EXPECT_EQ(Inter.Clics_Orden, 0);

    Orden_Deshacer(1);
    EXPECT_LT(W.Tri1.Limite_Superior(), 0);
}

TEST(Triangulo, AlturaSobreElTriangulo) {
    // Corners (0,0,10), (10,0,20), (0,10,30): the plane z = 10 + x + 2y.
    const auto z = [](double x, double y) { return Z_Interpola_Tramo(0, 0, 10, 10, 0, 20, 0, 10, 30, x, y); };
    EXPECT_EQ(z(0, 0), 10);
    EXPECT_EQ(z(10, 0), 20);
    EXPECT_EQ(z(0, 10), 30);
    EXPECT_DOUBLE_EQ(z(5, 0), 15) << "midpoint of side 1-2";
    EXPECT_DOUBLE_EQ(z(2, 3), 18);
    // A flat triangle (corner 1 on the far side's line): the lines do not meet.
    EXPECT_EQ(Z_Interpola_Tramo(0, 0, 1, 10, 0, 2, 20, 0, 3, 5, 0), 0);
}

TEST(Triangulo, InsertarPuntoYProyectarPolilinea) {
    Dibujo_Base();
    Punto(0, 0), Punto(100, 0), Punto(0, 100), Punto(30, 20), Punto(100, 100);
    W.PtoZ[1] = 10, W.PtoZ[2] = 110, W.PtoZ[3] = 210, W.PtoZ[5] = 310;
    // A single triangle is a model already: the point splits it in three.
    MDT_Crea_Triangulo(1, 2, 3, -1);
    int32_t p = 4;
    MDT_pto_inserta(p, 0, 0);
    ASSERT_EQ(W.NTri, 2);
    EXPECT_DOUBLE_EQ(W.PtoZ[4], 10 + 30 + 2 * 20);
    MDT_Crea_Triangulo(2, 5, 3, -1);
    ASSERT_EQ(W.NTri, 3);
    const std::array<int32_t, 3> esperados[] = {{1, 2, 4}, {1, 3, 4}, {2, 3, 4}, {2, 5, 3}};
    for (int32_t t = 0; t <= 3; ++t) {
        EXPECT_EQ(W.Tri1[t], esperados[t][0]);
        EXPECT_EQ(W.Tri2[t], esperados[t][1]);
        EXPECT_EQ(W.Tri3[t], esperados[t][2]);
    }

    // Outside the model nothing is made; a corner of the model is left as it is.
    const int32_t puntos = W.NPuntos;
    p = -1;
    MDT_pto_inserta(p, 500, 500);
    EXPECT_EQ(p, -1);
    EXPECT_EQ(W.NPuntos, puntos);
    EXPECT_EQ(W.NTri, 3);
    p = 2;
    MDT_pto_inserta(p, 0, 0);
    EXPECT_EQ(W.NTri, 3);
    Punto(500, 500);

    // A polyline half on the model: only the vertex over it takes the model's height.
    const int32_t q = Punto(10, 10);
    W.PtoZ[6] = 7;
    const int32_t pol = Polilinea({q, 6});
    MDT_Pol_Proyecta(pol);
    EXPECT_DOUBLE_EQ(W.PtoZ[q], 10 + 10 + 2 * 10);
    EXPECT_EQ(W.PtoZ[6], 7);
}
