// Breakline insertion into the triangle arrays.
#include "terrain/rotura.h"

#include "work/constructores.h"
#include "core/estado.h"
#include "kernels/cruce_segmentos.h"
#include "terrain/mdt_pol.h"
#include "terrain/triangulacion_rapida.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qlm;

namespace {

void punto(double x, double y, double z = 1) { Punto_crea(QString(), x, y, z, QString(), 1); }

void triangulos(std::initializer_list<std::array<int32_t, 3>> t) {
    W.NTri = int32_t(t.size()) - 1;
    W.Tri1.Redim(W.NTri);
    W.Tri2.Redim(W.NTri);
    W.Tri3.Redim(W.NTri);
    int32_t i = 0;
    for (const auto& x : t) {
        W.Tri1[i] = x[0];
        W.Tri2[i] = x[1];
        W.Tri3[i] = x[2];
        ++i;
    }
}

double area_total() {
    double s = 0;
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const int32_t a = W.Tri1[i], b = W.Tri2[i], c = W.Tri3[i];
        s += std::fabs((W.PtoX[b] - W.PtoX[a]) * (W.PtoY[c] - W.PtoY[a]) - (W.PtoY[b] - W.PtoY[a]) * (W.PtoX[c] - W.PtoX[a])) / 2;
    }
    return s;
}

bool es_lado(int32_t p, int32_t q) {
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const int32_t t[3] = {W.Tri1[i], W.Tri2[i], W.Tri3[i]};
        if (std::count(t, t + 3, p) && std::count(t, t + 3, q)) return true;
    }
    return false;
}

} // namespace

TEST(Rotura, SegmentoQueYaEsLadoNoCambiaNada) {
    punto(0, 0), punto(10, 0), punto(10, 10), punto(0, 10);
    triangulos({{1, 2, 3}, {1, 3, 4}, {0, 0, 0}}); // the placeholder shows there is no compaction
    Calcula_Triang_con_Rotura1(3, 1);
    EXPECT_EQ(W.NTri, 2);
    Calcula_Triang_con_Rotura1(1, 3);
    EXPECT_EQ(W.NTri, 2);
}

// Two triangles forming a convex quadrilateral: the other diagonal replaces theirs in place.
TEST(Rotura, DosTriangulosCambianLaDiagonal) {
    punto(0, 0), punto(10, 0), punto(10, 10), punto(0, 10);
    triangulos({{1, 2, 3}, {1, 3, 4}});
    Calcula_Triang_con_Rotura1(2, 4);
    ASSERT_EQ(W.NTri, 1);
    // First corner of the first triangle that is an end (2, its second): T2 = (2, 4, 1), T1 = (2, 4, 3),
    // each turning as the triangles it replaces (here counter-clockwise): T1 becomes (2, 3, 4).
    EXPECT_EQ((std::array{W.Tri1[0], W.Tri2[0], W.Tri3[0]}), (std::array{2, 3, 4}));
    EXPECT_EQ((std::array{W.Tri1[1], W.Tri2[1], W.Tri3[1]}), (std::array{2, 4, 1}));
}

TEST(Rotura, UnTrianguloSoloNoCambia) {
    punto(0, 0), punto(10, 0), punto(10, 10), punto(20, 20);
    triangulos({{1, 2, 3}});
    Calcula_Triang_con_Rotura1(1, 4);
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Tri1[0], 1);
}

// A breakline across a jittered grid: afterwards it is a side, no side crosses it, the covered
// area is the same, the untouched triangles keep their order and no placeholder is left.
TEST(Rotura, SegmentoQueCruzaVariosTriangulos) {
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) punto(i * 10 + (j % 2) * 3 + i * 0.37, j * 10 + i * 0.21, i + j);
    Arreglo<int16_t> u;
    u.Redim(W.NPuntos);
    for (int32_t i = 1; i <= W.NPuntos; ++i) u[i] = -1;
    Triangulate_1(u, 0, 1e6, -1);
    int32_t k = -1;
    for (int32_t i = 0; i <= W.NTri; ++i)
        if (W.Tri1[i] > 0) ++k, W.Tri1[k] = W.Tri1[i], W.Tri2[k] = W.Tri2[i], W.Tri3[k] = W.Tri3[i];
    W.NTri = k;
    const double antes = area_total();
    const int32_t desde = 1 + 8 * 1 + 1, hasta = 1 + 8 * 6 + 6; // (1,1) to (6,6) of the grid
    ASSERT_FALSE(es_lado(desde, hasta));
    Calcula_Triang_con_Rotura1(desde, hasta);
    EXPECT_TRUE(es_lado(desde, hasta));
    EXPECT_NEAR(area_total(), antes, 1e-6);
    for (int32_t i = 0; i <= W.NTri; ++i) {
        const int32_t t[3] = {W.Tri1[i], W.Tri2[i], W.Tri3[i]};
        for (int s = 0; s < 3; ++s) {
            ASSERT_GT(t[s], 0);
            const int32_t a = t[s], b = t[(s + 1) % 3];
            if (a == desde || a == hasta || b == desde || b == hasta) continue;
            EXPECT_NE(Segmentos_Cruce_Tipo(W.PtoX[a], W.PtoY[a], W.PtoX[b], W.PtoY[b], W.PtoX[desde], W.PtoY[desde],
                                           W.PtoX[hasta], W.PtoY[hasta]),
                      0)
                << "triangle " << i;
        }
    }
}

TEST(MDT_Pol, PoligonoCerradoSeAnadeTrasElModelo) {
    punto(0, 0), punto(10, 0), punto(10, 10), punto(0, 10), punto(5, 20);
    Arreglo<int32_t> v;
    v.Redim(5);
    const int32_t idx[] = {0, 1, 2, 3, 4, 1};
    for (int i = 1; i <= 5; ++i) v[i] = idx[i];
    Crea_Pol_Capa(5, v);
    triangulos({{1, 2, 5}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}});
    ASSERT_EQ(W.NTri, 9);
    MDT_Pol(W.NPol, -1, 0, 0);
    EXPECT_EQ(W.NTri, 11);
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Ver, 1);
}

// A non-convex outline comes back without triangles outside it.
TEST(MDT_Rotura, ContornoNoConvexoSinTriangulosFuera) {
    punto(0, 0), punto(10, 0), punto(10, 10), punto(5, 2), punto(0, 10);
    if (W.Poli_Datos.Limite_Superior() < 0) W.Poli_Datos.Redim(0);
    Poli_Datos& p = W.Poli_Datos[0];
    p.Vertices.Redim(6);
    const int32_t idx[] = {0, 1, 2, 3, 4, 5, 1};
    for (int i = 0; i <= 6; ++i) p.Vertices[i] = idx[i];
    p.NVertices = 6;
    int32_t n = 5;
    Arreglo<int32_t> a, b, c;
    MDT_Rotura(n, a, b, c, 1, 4);
    ASSERT_EQ(n, 2); // three triangles, the notch at (5, 2) left open
    double area = 0;
    for (int32_t i = 0; i <= n; ++i)
        area += std::fabs((W.PtoX[b[i]] - W.PtoX[a[i]]) * (W.PtoY[c[i]] - W.PtoY[a[i]]) -
                          (W.PtoY[b[i]] - W.PtoY[a[i]]) * (W.PtoX[c[i]] - W.PtoX[a[i]])) / 2;
    EXPECT_NEAR(area, 100 - 40, 1e-9);
}
