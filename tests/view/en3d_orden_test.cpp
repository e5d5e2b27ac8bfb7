// Painting orders of triangles and of the faces of solids: the keys, the orders the painters
// follow, and the model's own arrays left as they were.
#include "work/constructores.h"
#include "core/estado.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/mdt_ordena.h"
#include "view/tri_color_capa.h"
#include "work/seleccion_estado.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Triangles given by their corners (point indices).
void triangulos_orden(std::initializer_list<std::array<int32_t, 3>> t) {
    W.NTri = int32_t(t.size()) - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    int32_t i = 0;
    for (const auto& c : t) W.Tri1[i] = c[0], W.Tri2[i] = c[1], W.Tri3[i] = c[2], ++i;
}

// A face of kind -71 through the points, on layer `capa`.
int32_t cara_orden(std::initializer_list<int32_t> puntos, int16_t capa = 1) {
    prueba::Polilinea_De(puntos, capa);
    W.Poli_Datos[W.NPol].Vertices[0] = -71;
    return W.NPol;
}

} // namespace

TEST(En3D_Orden, ClavesDelPlano) {
    // Corners in line: key 0, unless the centroid falls on a corner.
    const std::vector<int32_t> t1{1, 1, 1}, t2{2, 2, 4}, t3{3, 3, 5};
    const std::vector<double> x{0, 0, 10, 0, 0, 1}, y{0, 0, 0, 10, 0, 0}, z{0, 5, 8, 11, 5, 5};
    const std::vector<double> c = Claves_Plano(t1, t2, t3, 2, x, y, z);
    EXPECT_NEAR(c[0], 8, 1e-12);                // the mean of the three heights
    EXPECT_EQ(c[2], 0);                         // 1, 4 and 5 lie on one line
    // A count beyond the arrays stops at their end.
    EXPECT_EQ(Claves_Media(t1, t2, t3, 99, z).size(), 3u);
}

TEST(En3D_Orden, VistaPorCotaYDistancia) {
    // Two triangles at the same place, one 1 m higher: the higher always comes later, whatever
    // the distance; at one height, the farther one comes first.
    const std::vector<int32_t> t1{1, 4, 7}, t2{2, 5, 8}, t3{3, 6, 9};
    const std::vector<double> x{0, 0, 1, 0, 0, 1, 0, 500, 501, 500};
    const std::vector<double> y{0, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const std::vector<double> z{0, 10, 10, 10, 11, 11, 11, 10, 10, 10};
    auto pixel = [](double px, double py, double, double& sx, double& sy) { sx = px, sy = py; };
    const std::vector<double> c = Claves_Vista(t1, t2, t3, 2, x, y, z, 0, 0, pixel);
    EXPECT_GT(c[1], c[0]);
    EXPECT_GT(c[1], c[2]);
    EXPECT_LT(c[2], c[0]);                      // 500 px away: painted before the near one
}

TEST(En3D_Orden, CarasEntreSusHuecos) {
    // Faces in slots 2, 4 and 5 of 6 polylines: the smallest key goes to slot 2.
    const std::vector<int32_t> huecos{2, 4, 5};
    const std::vector<double> claves{30, 10, 20};
    EXPECT_EQ(Orden_Caras(6, huecos, claves), (std::vector<int32_t>{0, 1, 4, 3, 5, 2, 6}));
}

TEST(En3D_Orden, OrdenSinTocarElModelo) {
    prueba::Dibujo_Nuevo();
    for (double x : {0.0, 10.0, 20.0, 30.0}) {
        prueba::Punto_Vista(x, 0, x);
        prueba::Punto_Vista(x, 10, x);
    }
    // Three triangles from east to west.
    triangulos_orden({{5, 7, 6}, {3, 5, 4}, {1, 3, 2}});
    const Arreglo<int32_t> t1 = W.Tri1;
    MDT_Ordena_Pintado(W.PtoX, 0);
    const std::vector<int32_t>* orden = Triangulos_En_Orden();
    ASSERT_TRUE(orden);
    EXPECT_EQ(*orden, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_TRUE(W.Tri1 == t1);
    EXPECT_EQ(*Triangulos_Rango(), (std::vector<int32_t>{2, 1, 0}));
    // The 3D view has its own order: none yet, and the sort does nothing with the view off.
    En3d_Sort();
    En3D_Estado.Activa = -1;
    EXPECT_EQ(Triangulos_En_Orden(), nullptr);
    En3D_Estado.Activa = 0;
    // Other triangles in the arrays: the order made for the old ones is not used.
    triangulos_orden({{1, 3, 2}, {5, 7, 6}, {3, 5, 4}});
    EXPECT_EQ(Triangulos_En_Orden(), nullptr);
    // The 3D view's sort: by height first, the highest triangle (points 5 to 7) painted last.
    En3D_Estado.Activa = -1;
    W.Vista_Estado.Escala = 0.1, W.Vista_Estado.Alto_Pantalla = 300;
    En3d_Sort();
    ASSERT_TRUE(Triangulos_En_Orden());
    EXPECT_EQ(Triangulos_En_Orden()->back(), 1);
    // In the 3D view the command sets the view's order, and the plan keeps none.
    MDT_Ordena_Pintado(W.PtoX, 0);
    ASSERT_TRUE(Triangulos_En_Orden());
    EXPECT_EQ(*Triangulos_En_Orden(), (std::vector<int32_t>{0, 2, 1}));
    En3D_Estado.Activa = 0;
    EXPECT_EQ(Triangulos_En_Orden(), nullptr);

    // Faces of solids: two on a layer that is on trade slots; one on a layer that is off stays.
    W.NCapas = 2;
    W.Capa_Datos.Redim_Preserve(2);
    W.Capa_Datos[2].Activa = 0;
    W.Vista_Estado.Ancho_Pantalla = 0, W.Vista_Estado.Alto_Pantalla = 0, W.Vista_Estado.ZMin = 0;
    const int32_t lejos = cara_orden({7, 8, 6, 7});
    cara_orden({5, 6, 4, 5}, 2);
    const int32_t cerca = cara_orden({1, 2, 3, 1});
    const auto copia = W.Poli_Datos;
    En3d_Sort_Solido();
    const std::vector<int32_t>* polis = Polilineas_En_Orden();
    ASSERT_TRUE(polis);
    EXPECT_EQ((*polis)[size_t(lejos)], cerca);
    EXPECT_EQ((*polis)[size_t(cerca)], lejos);
    EXPECT_EQ((*polis)[2], 2);
    EXPECT_TRUE(W.Poli_Datos == copia);
    // A slot that no longer holds a face voids the order.
    W.Poli_Datos[lejos].Vertices[0] = 0;
    EXPECT_EQ(Polilineas_En_Orden(), nullptr);
}

// A model just computed is put in order in its arrays: nothing kept per triangle survives it.
TEST(En3D_Orden, ModeloReordenadoOlvidaLoDeCadaTriangulo) {
    prueba::Dibujo_Nuevo();
    for (double x : {0.0, 10.0, 20.0}) {
        prueba::Punto_Vista(x, 0, x);
        prueba::Punto_Vista(x, 10, x);
    }
    triangulos_orden({{3, 5, 4}, {1, 3, 2}});
    Seleccion.NSelTri = 1;
    Seleccion.SelTri.Redim(1);
    Seleccion.SelTri[1] = 0;
    Tri_Color.Recalcular = 0;
    MDT_Ordena_X(W.PtoX, 0);
    EXPECT_EQ(W.Tri1[0], 1);
    EXPECT_EQ(Seleccion.NSelTri, 0);
    EXPECT_EQ(Tri_Color.Recalcular, -1);
}
