// The empty-triangle search and the hole filler behind it.
#include "terrain/tri_vacio.h"

#include "work/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "terrain/mdt_huecos.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace qlm;

namespace {

// A 4 x 4 lattice of points, 10 m apart, with two triangles per square.
std::vector<std::array<int32_t, 3>> malla() {
    Capa_Anade("Terreno", -1, 0, 0);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) Punto_crea(QString(), i * 10.0, j * 10.0, 1, QString(), 1);
    std::vector<std::array<int32_t, 3>> t;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int32_t a = j * 4 + i + 1, b = a + 1, c = a + 5, d = a + 4;
            t.push_back({a, b, c});
            t.push_back({a, c, d});
        }
    return t;
}

void pon(const std::vector<std::array<int32_t, 3>>& t) {
    W.NTri = int32_t(t.size()) - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    for (int32_t i = 0; i <= W.NTri; ++i) W.Tri1[i] = t[size_t(i)][0], W.Tri2[i] = t[size_t(i)][1], W.Tri3[i] = t[size_t(i)][2];
}

} // namespace

TEST(MDT_busca_tri_vacio, UnTrianguloQueFaltaSeRellena) {
    auto t = malla();
    t.erase(t.begin() + 8); // the first triangle of the middle square
    pon(t);
    MDT_busca_tri_vacio(-1);
    EXPECT_EQ(W.NTri, 17);
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "Se han encontrado 1 triángulos vacios en el MDT");
    int16_t existe = 0;
    Tri_mira_si_existe(11, 6, 7, existe);
    EXPECT_EQ(existe, -1);
    EXPECT_EQ(W.NPol, 1); // the outline stays as a polyline
    // Every corner of the model is marked.
    EXPECT_EQ(W.PtoTxt[1], "1");
}

TEST(MDT_busca_tri_vacio, ModeloSinHuecos) {
    pon(malla());
    MDT_busca_tri_vacio(-1);
    EXPECT_EQ(W.NTri, 17);
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "No hemos encontrado triángulos vacios con los criterios dados");
}

// A square hole of two missing triangles is filled by the hole filler.
TEST(MDT_busca_tri_vacio, HuecoMayorLoRellenaElBuscadorDeHuecos) {
    auto t = malla();
    t.erase(t.begin() + 8, t.begin() + 10);
    pon(t);
    MDT_busca_tri_vacio(0);
    EXPECT_EQ(W.NTri, 17);
}

TEST(MDT_busca_tri_vacio, SinModeloAvisa) {
    MDT_busca_tri_vacio(-1);
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "No hay MDT");
}
