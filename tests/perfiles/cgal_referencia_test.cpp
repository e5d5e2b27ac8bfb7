// The terrain profile of a segment against an independent reference: CGAL triangulates the same
// points, and every crossing of the segment with an edge of that triangulation (and each end the
// triangulation holds) is computed with exact constructions.
#include "oraculo_cgal.h"
#include "terrain/corte_terreno.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::vector<qlm::Corte_Punto> referencia(const oraculo::Delaunay_Exacta_Cgal& r, double x1, double y1, double x2,
                                         double y2) {
    std::vector<qlm::Corte_Punto> c;
    for (const auto& [d, z] : r.Corte(x1, y1, x2, y2)) c.push_back({d, z, 0});
    qlm::Corte_Ordena(c);
    return c;
}

} // namespace

TEST(Corte_Referencia, PerfilComoLaTriangulacionDeCGAL) {
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, 100);
    const int n = 400;
    std::vector<double> x, y, z; // point i at i - 1
    for (int i = 1; i <= n; ++i) {
        x.push_back(u(g));
        y.push_back(u(g));
        z.push_back(50 + u(g) / 10);
    }
    const oraculo::Delaunay_Exacta_Cgal r(x, y, z);
    qlm::Arreglo<double> X, Y, Z;
    X.Redim(n), Y.Redim(n), Z.Redim(n);
    for (int i = 1; i <= n; ++i) X[i] = x[size_t(i - 1)], Y[i] = y[size_t(i - 1)], Z[i] = z[size_t(i - 1)];
    qlm::Arreglo<int32_t> t1, t2, t3;
    int32_t k = 0;
    for (const oraculo::Triada& t : r.Triangulos()) {
        ++k;
        t1.Redim_Preserve(k), t2.Redim_Preserve(k), t3.Redim_Preserve(k);
        t1[k] = t[0] + 1, t2[k] = t[1] + 1, t3[k] = t[2] + 1;
    }
    qlm::Modelo_Corte m;
    m.Carga_Triangulos(n, X, Y, Z, k, t1, t2, t3);
    std::uniform_real_distribution<double> v(-20, 120);
    for (int s = 0; s < 200; ++s) {
        const double x1 = v(g), y1 = v(g), x2 = v(g), y2 = v(g);
        const auto esperado = referencia(r, x1, y1, x2, y2);
        const auto hallado = m.Corta(x1, y1, x2, y2);
        ASSERT_EQ(hallado.size(), esperado.size()) << "segment " << s;
        for (size_t i = 0; i < hallado.size(); ++i) {
            EXPECT_NEAR(hallado[i].D, esperado[i].D, 1e-7) << "segment " << s << " entry " << i;
            EXPECT_NEAR(hallado[i].Z, esperado[i].Z, 1e-7) << "segment " << s << " entry " << i;
        }
    }
}
