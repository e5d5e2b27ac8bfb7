// Triangles inside or outside a polyline, and the point filter command.
#include "terrain/triang_pol.h"

#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "work/mdt_estado.h"
#include "terrain/puntos_preparacion.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

using namespace qlm;

namespace {

// 5 x 5 lattice, two triangles per square, and a closed square polyline around the middle 2 x 2.
void modelo() {
    Capa_Anade("Terreno", -1, 0, 0);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) Punto_crea(QString(), i * 10.0, j * 10.0, 1, QString(), 1);
    std::vector<std::array<int32_t, 3>> t;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const int32_t a = j * 5 + i + 1;
            t.push_back({a, a + 1, a + 6});
            t.push_back({a, a + 6, a + 5});
        }
    W.NTri = int32_t(t.size()) - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    for (int32_t i = 0; i <= W.NTri; ++i) W.Tri1[i] = t[size_t(i)][0], W.Tri2[i] = t[size_t(i)][1], W.Tri3[i] = t[size_t(i)][2];
    Arreglo<int32_t> v;
    v.Redim(5);
    const int32_t c[] = {0, 7, 9, 19, 17, 7};
    for (int k = 1; k <= 5; ++k) v[k] = c[k];
    Crea_Pol_Capa(5, v);
}

std::set<std::array<int32_t, 3>> triangulos() {
    std::set<std::array<int32_t, 3>> s;
    for (int32_t i = 0; i <= W.NTri; ++i) s.insert({W.Tri1[i], W.Tri2[i], W.Tri3[i]});
    return s;
}

} // namespace

// Interior mode removes the 8 triangles inside the square; exterior mode keeps exactly those.
TEST(Triang_Elim_Ext_pol, InteriorYExteriorSonComplementarios) {
    modelo();
    const auto todos = triangulos();
    MDT_Estado.Tri_Borra_Interior = -1;
    Triang_Elim_Ext_pol(1, 0, -1);
    const auto fuera = triangulos();
    EXPECT_EQ(fuera.size(), 24u);
    EXPECT_EQ(Tri_en_Pol(1), 0);

    Estado_Reiniciar();
    modelo();
    MDT_Estado.Tri_Borra_Interior = 0;
    Triang_Elim_Ext_pol(1, 0, -1);
    const auto dentro = triangulos();
    EXPECT_EQ(dentro.size(), 8u);
    EXPECT_EQ(Tri_en_Pol(1), -1);
    for (const auto& t : dentro) EXPECT_TRUE(todos.count(t) && !fuera.count(t));
}

TEST(Triang_Elim_Ext_pol, PolilineaAbiertaDeDosVerticesNoHaceNada) {
    modelo();
    Pol_crea_2_Vertices(1, 25, 1);
    MDT_Estado.Tri_Borra_Interior = 0;
    Triang_Elim_Ext_pol(W.NPol, 0, -1);
    EXPECT_EQ(W.NTri, 31);
}

TEST(Filtra_Puntos, MueveLosRepetidosAUnaCapaApagada) {
    Capa_Anade("Terreno", -1, 0, 0);
    for (double x : {0.0, 0.5, 3.0, 3.2}) Punto_crea(QString(), x, 0, 1, QString(), 1);
    Pol_crea_2_Vertices(3, 4, 1); // polyline vertices are never filtered
    prueba::Guion().entradas.push_back("1");
    prueba::Guion().respuestas.push_back(msg::RespSi);
    Filtra_Puntos(0, -1);
    EXPECT_EQ(prueba::Guion().mostrados.back().texto, "Se pasarán a una capa nueva y descativada 1 puntos");
    EXPECT_EQ(W.Capa_Datos[W.NCapas].Nombre, "Puntos filtrados 1.000m");
    EXPECT_EQ(W.Capa_Datos[W.NCapas].Activa, 0);
    EXPECT_EQ(W.PtoCapa[2], W.NCapas);
    EXPECT_EQ(W.PtoCapa[4], 1);
    EXPECT_EQ(Seleccion.NSelPto, 0);
}

// At a place where a point without height (Z = 0) comes first, the filter keeps the surveyed
// point, whichever comes first and whether the dropped ones are deleted or moved aside.
TEST(Filtra_Puntos, NuncaQuitaUnaCotaMedidaPorUnCero) {
    struct Caso {
        bool cero_primero;
        int16_t modo;
    };
    for (const Caso c : {Caso{true, 0}, Caso{false, 0}, Caso{true, -1}, Caso{false, -1}}) {
        Estado_Reiniciar();
        Capa_Anade("Terreno", -1, 0, 0);
        const double z1 = c.cero_primero ? 0 : 101.7, z2 = c.cero_primero ? 101.7 : 0;
        Punto_crea("1", 10, 20, z1, QString(), 1);
        Punto_crea("2", 10, 20, z2, QString(), 1);
        Punto_crea("3", 10.3, 20, 0, QString(), 1); // a zero of the same place, farther on
        Punto_crea("4", 50, 20, 0, QString(), 1);   // a lone zero: its place has no height to keep
        Filtra_Puntos(0.5, c.modo);
        const int32_t medido = c.cero_primero ? 2 : 1;
        SCOPED_TRACE(testing::Message() << "cero primero " << c.cero_primero << ", modo " << c.modo);
        if (c.modo == 0) {
            ASSERT_EQ(W.NPuntos, 2);
            EXPECT_EQ(W.PtoZ[1], 101.7);
            EXPECT_EQ(W.PtoX[2], 50);
        } else {
            EXPECT_EQ(W.PtoCapa[medido], 1);
            EXPECT_EQ(W.PtoCapa[4], 1);
            EXPECT_EQ(W.PtoCapa[3 - medido], W.NCapas);
            EXPECT_EQ(W.PtoCapa[3], W.NCapas);
        }
    }
}
