// Offsets, fillet lines and segment division as pure geometry.
#include "core/error_vb.h"
#include "view/poli_geometria.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace qlm;

namespace {

std::vector<Vertice_Paralelo> offset(std::vector<double> x, std::vector<double> y, bool cerrada, double d) {
    return Paralela_Cadena(x, y, cerrada, d);
}

void cerca(const Vertice_Paralelo& v, double x, double y, int32_t origen) {
    EXPECT_NEAR(v.X, x, 1e-6);
    EXPECT_NEAR(v.Y, y, 1e-6);
    EXPECT_EQ(v.Origen, origen);
}

} // namespace

TEST(Paralela_Cadena, AbiertaDeCuatroVerticesALaDerecha) {
    // East, north, east: positive offset goes to the right (south of the first side).
    const auto r = offset({0, 10, 10, 20}, {0, 0, 10, 10}, false, 2);
    ASSERT_EQ(r.size(), 4u);
    cerca(r[0], 0, -2, 0);
    cerca(r[1], 12, -2, 1);
    cerca(r[2], 12, 8, 2);
    cerca(r[3], 20, 8, 3);
    // A negative distance goes to the left.
    const auto l = offset({0, 10, 10, 20}, {0, 0, 10, 10}, false, -3);
    cerca(l[0], 0, 3, 0);
    cerca(l[1], 7, 3, 1);
}

TEST(Paralela_Cadena, CuadradoCerradoSegunSentido) {
    // Clockwise square (seen with +Y north): the right side is the inside.
    const auto hor = offset({0, 0, 10, 10, 0}, {0, 10, 10, 0, 0}, true, 1);
    ASSERT_EQ(hor.size(), 4u);
    cerca(hor[0], 1, 9, 1);   // corner of the second vertex first
    cerca(hor[1], 9, 9, 2);
    cerca(hor[2], 9, 1, 3);
    cerca(hor[3], 1, 1, 4);   // the closing corner, at the first vertex
    // Counter-clockwise: the right side is the outside.
    const auto anti = offset({0, 10, 10, 0, 0}, {0, 0, 10, 10, 0}, true, 1);
    cerca(anti[0], 11, -1, 1);
    cerca(anti[3], -1, -1, 4);
    EXPECT_NEAR(Perimetro_Cadena(anti, true), 48, 1e-9);
    EXPECT_NEAR(Perimetro_Cadena(hor, true), 32, 1e-9);
}

TEST(Paralela_Cadena, LadosEnLineaYVueltaAtras) {
    // A middle vertex on a straight line takes the end of the previous offset side.
    const auto r = offset({0, 5, 10}, {0, 0, 0}, false, 1);
    ASSERT_EQ(r.size(), 3u);
    cerca(r[1], 5, -1, 1);
    // A side that turns back: the offset lines never meet; the end of the first offset side.
    const auto v = offset({0, 10, 0}, {0, 0, 0}, false, 1);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(std::isfinite(v[1].X) && std::isfinite(v[1].Y));
    cerca(v[1], 10, -1, 1);
    const auto n = offset({0, 0, 0}, {0, 10, 0}, false, 1);
    cerca(n[1], 1, 10, 1);
    // One segment and less.
    EXPECT_EQ(offset({0, 3}, {0, 4}, false, 1).size(), 2u);
    EXPECT_TRUE(offset({0}, {0}, false, 1).empty());
}

TEST(Acuerdo_Vertices, EsquinasRedondeadas) {
    const std::vector<double> sin_radio(3, 0.0);
    // Two vertices: the straight segment, no markers.
    {
        const std::vector<double> x{0, 10}, y{0, 0}, r{0, 0};
        const auto L = Acuerdo_Vertices(x, y, r, false);
        ASSERT_EQ(L.Puntos.size(), 2u);
        EXPECT_TRUE(L.Marcas.empty());
    }
    // A right angle with sides 20 and 40: automatic tangent points at 0.99 x 10 from the corner;
    // the line starts at vertex 1 and ends at vertex n exactly.
    const std::vector<double> x{0, 20, 20}, y{0, 0, 40};
    const auto L = Acuerdo_Vertices(x, y, sin_radio, false);
    ASSERT_EQ(L.Marcas.size(), 2u);
    EXPECT_DOUBLE_EQ(L.Puntos.front().X, 0);
    EXPECT_DOUBLE_EQ(L.Puntos.back().Y, 40);
    const auto& tp1 = L.Puntos[1];
    EXPECT_NEAR(20 - tp1.X, 9.9, 1e-6);
    EXPECT_NEAR(tp1.Y, 0, 1e-6);
    const auto& tp2 = L.Puntos[L.Puntos.size() - 2];
    EXPECT_NEAR(tp2.X, 20, 1e-6);
    EXPECT_NEAR(tp2.Y, 9.9, 1e-6);
    // Every arc point lies at the radius from the centre (10.1 - 0.1 = 9.9 radius, centre 10.1, 9.9).
    for (size_t i = 1; i + 2 < L.Puntos.size(); ++i)
        EXPECT_NEAR(std::hypot(L.Puntos[i].X - 10.1, L.Puntos[i].Y - 9.9), 9.9, 1e-6);
}

TEST(Acuerdo_Vertices, RadioDadoEnLineaYVueltaAtras) {
    // A given radius of 5 at a right angle: tangent points 5 from the corner.
    const std::vector<double> x{0, 20, 20}, y{0, 0, 40};
    const std::vector<double> r{0, 5, 0};
    const auto L = Acuerdo_Vertices(x, y, r, false);
    EXPECT_NEAR(L.Puntos[1].X, 15, 1e-6);
    EXPECT_NEAR(L.Puntos[L.Puntos.size() - 2].Y, 5, 1e-6);
    // Sides in line: no arc, the line passes through the vertex.
    const std::vector<double> xl{0, 10, 20}, yl{0, 0, 0}, rl{0, 0, 0};
    const auto recta = Acuerdo_Vertices(xl, yl, rl, false);
    ASSERT_EQ(recta.Puntos.size(), 3u);
    EXPECT_TRUE(recta.Marcas.empty());
    // Turning back on itself: the vertex is left out.
    const std::vector<double> xv{0, 10, 0}, yv{0, 0, 0};
    EXPECT_EQ(Acuerdo_Vertices(xv, yv, rl, false).Puntos.size(), 2u);
    // An arc shorter than 2 m of arc is drawn as its chord, both markers at the first point.
    const std::vector<double> xc{0, 20, 20}, yc{0, 0, 40}, rc{0, 1, 0};
    const auto corto = Acuerdo_Vertices(xc, yc, rc, false);
    ASSERT_EQ(corto.Puntos.size(), 4u);
    EXPECT_NEAR(corto.Marcas[0].X, corto.Marcas[1].X, 1e-12);
}

TEST(Acuerdo_Vertices, AnilloCerradoRedondeaTodasLasEsquinas) {
    const std::vector<double> x{0, 0, 10, 10, 0}, y{0, 10, 10, 0, 0}, r(5, 0.0);
    const auto L = Acuerdo_Vertices(x, y, r, true);
    EXPECT_EQ(L.Marcas.size(), 8u);  // four corners, the first one included
    EXPECT_DOUBLE_EQ(L.Puntos.front().X, L.Puntos.back().X);
    EXPECT_DOUBLE_EQ(L.Puntos.front().Y, L.Puntos.back().Y);
}

TEST(Divide_Segmento, PartesEspaciadoYClic) {
    // 30 m into 3 parts: at 10 and 20 m, heights at thirds.
    auto p = Divide_Segmento_Puntos(0, 0, 3, 30, 0, 6, 0, 3, 0, 0);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].X, 10, 1e-9);
    EXPECT_NEAR(p[1].X, 20, 1e-9);
    EXPECT_NEAR(p[0].Z, 4, 1e-9);
    EXPECT_NEAR(p[1].Z, 5, 1e-9);
    // Spacing 7: 7, 14, 21, 28; spacing 10 reaches the second end.
    p = Divide_Segmento_Puntos(0, 0, 0, 30, 0, 0, 1, 7, 0, 0);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[3].X, 28, 1e-9);
    p = Divide_Segmento_Puntos(0, 0, 0, 30, 0, 0, 1, 10, 0, 0);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[2].X, 30, 1e-9);
    // The click's distance, off the segment and beyond its end.
    p = Divide_Segmento_Puntos(0, 0, 0, 30, 0, 30, 2, 0, 40, 30);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].X, 50, 1e-9);
    EXPECT_NEAR(p[0].Z, 50, 1e-9);
    // Too few parts, too long a spacing, a negative spacing: nothing.
    EXPECT_TRUE(Divide_Segmento_Puntos(0, 0, 0, 30, 0, 0, 0, 1.9, 0, 0).empty());
    EXPECT_TRUE(Divide_Segmento_Puntos(0, 0, 0, 30, 0, 0, 1, 30, 0, 0).empty());
    EXPECT_TRUE(Divide_Segmento_Puntos(0, 0, 0, 30, 0, 0, 1, -4, 0, 0).empty());
}
