// The outline of the model or of the selected triangles, and the model's vertices to a layer.
#include "terrain/perimetro_mdt.h"

#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "kernels/anillo_borde.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

void modelo(std::initializer_list<std::array<int32_t, 3>> t) {
    Capa_Anade("Terreno", -1, 0, 0);
    for (int i = 0; i < 9; ++i) Punto_crea(QString(), i % 3 * 10.0, i / 3 * 10.0, i, QString(), W.NCapas);
    W.NTri = int32_t(t.size()) - 1;
    W.Tri1.Redim(W.NTri);
    W.Tri2.Redim(W.NTri);
    W.Tri3.Redim(W.NTri);
    int32_t i = 0;
    for (const auto& x : t) W.Tri1[i] = x[0], W.Tri2[i] = x[1], W.Tri3[i] = x[2], ++i;
}

std::vector<int32_t> vertices(int32_t pol) {
    std::vector<int32_t> v;
    for (int32_t k = 1; k <= W.Poli_Datos[pol].NVertices; ++k) v.push_back(W.Poli_Datos[pol].Vertices[k]);
    return v;
}

} // namespace

TEST(Perimetro_MDT, DosTriangulosDanCincoVertices) {
    modelo({{1, 2, 5}, {1, 5, 4}});
    Perimetro_MDT(0);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Capa_Datos[W.NCapas].Nombre, "MDT_Perimetro");
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -200);
    // Starts at the smaller end of the first boundary side (1-2), leaves away from it.
    EXPECT_EQ(vertices(1), (std::vector<int32_t>{1, 4, 5, 2, 1}));
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "Polilínea de perímetro creada en la capa MDT_Perimetro");

    // A second run asks about the first perimeter; OK leaves it a plain polyline.
    prueba::Guion().respuestas.push_back(msg::RespOk);
    Perimetro_MDT(0);
    ASSERT_EQ(W.NPol, 2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], 0);
    EXPECT_EQ(W.Poli_Datos[2].Vertices[0], -200);
}

// One triangle is a model: its outline is the triangle. A model emptied to nothing is none.
TEST(Perimetro_MDT, UnSoloTrianguloEsModelo) {
    modelo({{1, 2, 5}});
    Perimetro_MDT(0);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(vertices(1), (std::vector<int32_t>{1, 5, 2, 1}));
    Sin_Triangulos(W);
    Perimetro_MDT(0);
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "No hay mdt");
}

TEST(Anillo_De_Lados, LadoTriplicadoCuentaComoBorde) {
    const std::vector<std::pair<int32_t, int32_t>> l = {{1, 2}, {2, 3}, {1, 3}, {1, 2}, {1, 2}};
    const Anillo_Borde r = Anillo_De_Lados(l, nullptr, nullptr);
    EXPECT_EQ(r.emparejado, (std::vector<char>{1, 0, 0, 1, 0}));
    EXPECT_EQ(r.anillo, (std::vector<int32_t>{2, 1, 3, 2}));
}

TEST(Perimetro_MDT_Sel, TriangulosSeleccionados) {
    modelo({{1, 2, 5}, {1, 5, 4}, {2, 3, 6}});
    Perimetro_MDT_Sel(0);
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "No hay triangulos seleccionados ");
    Seleccion.NSelTri = 2;
    Seleccion.SelTri.Redim(2);
    Seleccion.SelTri[1] = 0;
    Seleccion.SelTri[2] = 1;
    Perimetro_MDT_Sel(-1);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(vertices(1).size(), 5u);
    Perimetro_MDT_Sel(-1);
    EXPECT_EQ(W.Capa_Datos[W.NCapas].Nombre, "Perimetro_1"); // a name ending in 1 stays
    EXPECT_EQ(W.Capa_Datos[W.NCapas - 1].Nombre, "Perimetro_1");
    EXPECT_EQ(W.CapaActual, W.NCapas);
}

TEST(MDT_Vertices_a_Capa, MueveSoloLosVertices) {
    modelo({{1, 2, 5}, {1, 5, 4}});
    W.PtoTxt[9] = "x";
    MDT_Vertices_a_Capa();
    EXPECT_EQ(W.Capa_Datos[W.NCapas].Nombre, "Puntos_MDT");
    for (int32_t p : {1, 2, 4, 5}) EXPECT_EQ(W.PtoCapa[p], W.NCapas);
    EXPECT_NE(W.PtoCapa[3], W.NCapas);
    EXPECT_TRUE(W.PtoTxt[9].isEmpty());
    EXPECT_TRUE(prueba::Guion().mostrados.back().texto.startsWith("Se han pasado 4 "));
}
