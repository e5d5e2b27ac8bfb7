// The height range of a polyline, from its vertices and from the terrain model under it.
#include "road/poli_cotas.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "terrain/mdt_rectas.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

int32_t poli_cotas(const std::vector<std::array<double, 3>>& v) {
    Arreglo<int32_t> l;
    l.Redim(int32_t(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
        Ptos_crea_uno_NXYZC(QString(), v[i][0], v[i][1], v[i][2], QString(), 1);
        l[int32_t(i) + 1] = W.NPuntos;
    }
    Pol_crea_de_Ptos(int32_t(v.size()), l, 1);
    return W.NPol;
}

// A plane z = 10 + x/10 + y/10 over the square 0..100 in two triangles, with its edge list.
void plano() {
    Capa_Anade(QStringLiteral("T"), -1, 0, 0);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}})
        Ptos_crea_uno_NXYZC(QString(), x, y, 10 + x / 10 + y / 10, QString(), 1);
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(2);
    W.Tri1[1] = 1, W.Tri2[1] = 2, W.Tri3[1] = 3;
    W.Tri1[2] = 1, W.Tri2[2] = 3, W.Tri3[2] = 4;
    W.NTri = 2;
    int32_t n = 0;
    Arreglo<int32_t> a, b;
    MDT_Rectas_Optimizadas(n, a, b);
}

} // namespace

TEST(Poli_Cotas, VertexHeights) {
    Capa_Anade(QStringLiteral("T"), -1, 0, 0);
    const int32_t p = poli_cotas({{0, 0, 10}, {1, 0, 12}, {2, 0, 8}, {3, 0, 10}});
    double mn = 0, mx = 0, md = 0;
    Poli_MaxyMin_Z(p, mn, mx, md);
    EXPECT_EQ(mn, 8);
    EXPECT_EQ(mx, 12);
    EXPECT_EQ(md, 10);
}

TEST(Poli_Cotas, TerrainUnderThePolyline) {
    plano();
    // Start, the crossing of the diagonal, end (the start of a level segment moved 0.1 mm).
    const int32_t p = poli_cotas({{10, 50, 0}, {90, 50, 0}});
    double mx = 0, mn = 0, md = 0;
    Perfil_Pol_cotas(p, mx, mn, md);
    EXPECT_NEAR(mx, 24, 1e-4);
    EXPECT_NEAR(mn, 16, 1e-4);
    EXPECT_NEAR(md, 20, 1e-4);
    // A start off the model samples 0 and stops the crossing search: the two ends only.
    const int32_t q = poli_cotas({{-10, 50, 0}, {90, 50, 0}});
    mx = mn = md = 0;
    Perfil_Pol_cotas(q, mx, mn, md);
    EXPECT_EQ(mn, 0);
    EXPECT_NEAR(mx, 24, 1e-4);
    EXPECT_NEAR(md, 12, 1e-4);
    // Out and back: profiled once.
    const int32_t r = poli_cotas({{10, 50, 0}, {90, 50, 0}, {10, 50, 0}});
    mx = mn = md = 0;
    Perfil_Pol_cotas(r, mx, mn, md);
    EXPECT_NEAR(md, 20, 1e-4);
    // Index 0: the outputs stay.
    md = 5;
    Perfil_Pol_cotas(0, mx, mn, md);
    EXPECT_EQ(md, 5);
}
