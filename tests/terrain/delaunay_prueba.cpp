// The Delaunay core: the indexed sweep must give the list a full scan gives, triangle for triangle
// and position for position, and that list must be a Delaunay triangulation.
#include "terrain/delaunay.h"

#include "core/error_vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

using namespace qlm;

namespace {

// The core as a plain scan of every triangle per point, kept as the reference.
int32_t triangula_por_barrido(std::vector<MDT_Vertice> v, int32_t n, std::vector<MDT_Triangulo>& t) {
    int32_t xmin = v[1].X, xmax = xmin, ymin = v[1].Y, ymax = ymin;
    for (int32_t i = 2; i <= n; ++i) {
        xmin = std::min(xmin, v[i].X);
        xmax = std::max(xmax, v[i].X);
        ymin = std::min(ymin, v[i].Y);
        ymax = std::max(ymax, v[i].Y);
    }
    const double dmax = std::max(xmax - xmin, ymax - ymin);
    const double xmid = std::nearbyint((xmax + xmin) / 2.0), ymid = std::nearbyint((ymax + ymin) / 2.0);
    v[n + 1] = {int32_t(std::nearbyint(xmid - 2 * dmax)), int32_t(std::nearbyint(ymid - dmax)), 0};
    v[n + 2] = {int32_t(xmid), int32_t(std::nearbyint(ymid + 2 * dmax)), 0};
    v[n + 3] = {int32_t(std::nearbyint(xmid + 2 * dmax)), int32_t(std::nearbyint(ymid - dmax)), 0};
    t.assign(2, {});
    std::vector<char> completo(2, 0);
    t[1] = {n + 1, n + 2, n + 3};
    int32_t ntri = 1;
    double xc = 0, yc = 0, r = 0;
    for (int32_t i = 1; i <= n; ++i) {
        std::vector<std::pair<int32_t, int32_t>> e;
        int32_t j = 0;
        do {
            ++j;
            if (completo[size_t(j)]) continue;
            const MDT_Triangulo& a = t[size_t(j)];
            const bool dentro = MDT_CircumCircle(v[i].X, v[i].Y, v[a.V1].X, v[a.V1].Y, v[a.V2].X, v[a.V2].Y, v[a.V3].X,
                                                 v[a.V3].Y, xc, yc, r);
            if (xc + r < v[i].X) completo[size_t(j)] = 1;
            else if (dentro) {
                e.push_back({a.V1, a.V2});
                e.push_back({a.V2, a.V3});
                e.push_back({a.V3, a.V1});
                t[size_t(j)] = t[size_t(ntri)];
                completo[size_t(j)] = completo[size_t(ntri)];
                --j;
                --ntri;
            }
        } while (j < ntri);
        for (size_t a = 0; a + 1 < e.size(); ++a)
            for (size_t b = a + 1; b < e.size(); ++b)
                if (e[a] != std::pair{0, 0} && e[b] != std::pair{0, 0} && e[a].first == e[b].second &&
                    e[a].second == e[b].first) {
                    e[a] = e[b] = {0, 0};
                    break;
                }
        for (auto [p, q] : e) {
            if (p == 0 && q == 0) continue;
            ++ntri;
            t.resize(size_t(std::max<int32_t>(ntri + 1, int32_t(t.size()))));
            completo.resize(t.size());
            t[size_t(ntri)] = {p, q, i};
            completo[size_t(ntri)] = 0;
        }
    }
    int32_t i = 0;
    do {
        ++i;
        const MDT_Triangulo& a = t[size_t(i)];
        if (a.V1 > n || a.V2 > n || a.V3 > n) {
            t[size_t(i)] = t[size_t(ntri)];
            --i;
            --ntri;
        }
    } while (i < ntri);
    t.resize(size_t(ntri) + 1);
    return ntri;
}

std::vector<MDT_Vertice> ordenados(std::vector<std::pair<int32_t, int32_t>> p) {
    std::stable_sort(p.begin(), p.end(), [](auto a, auto b) { return a.first < b.first; });
    std::vector<MDT_Vertice> v(p.size() + 4);
    for (size_t k = 0; k < p.size(); ++k) v[k + 1] = {p[k].first, p[k].second, int32_t(k + 1)};
    return v;
}

MDT_Resultado corre(std::vector<MDT_Vertice>& v, std::vector<MDT_Triangulo>& t) {
    return Triangulate2(v, int32_t(v.size()) - 4, t, MDT_Progreso{});
}

double giro(const MDT_Vertice& a, const MDT_Vertice& b, const MDT_Vertice& c) {
    return double(b.X - a.X) * (c.Y - a.Y) - double(b.Y - a.Y) * (c.X - a.X);
}

// Strictly inside the circumcircle of the clockwise triangle (a, b, c), exactly in 128 bits.
bool en_circulo(const MDT_Vertice& a, const MDT_Vertice& b, const MDT_Vertice& c, const MDT_Vertice& d) {
    const __int128 adx = a.X - d.X, ady = a.Y - d.Y, bdx = b.X - d.X, bdy = b.Y - d.Y, cdx = c.X - d.X, cdy = c.Y - d.Y;
    const __int128 det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) - (bdx * bdx + bdy * bdy) * (adx * cdy - cdx * ady) +
                         (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    return det < 0; // clockwise order flips the sign
}

} // namespace

TEST(Delaunay, CuatroEsquinasDeUnCuadradoDanDosTriangulosHorarios) {
    auto v = ordenados({{0, 0}, {0, 10000}, {10000, 0}, {10000, 10000}});
    std::vector<MDT_Triangulo> t;
    const auto r = corre(v, t);
    ASSERT_EQ(r.ntri, 2);
    for (int k = 1; k <= 2; ++k) EXPECT_LT(giro(v[t[k].V1], v[t[k].V2], v[t[k].V3]), 0) << k;
}

TEST(Delaunay, PuntosEnLineaNoDanTriangulos) {
    for (auto pts : {std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {5000, 0}, {10000, 0}},
                     std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1000, 700}, {2000, 1400}, {3000, 2100}}}) {
        auto v = ordenados(pts);
        std::vector<MDT_Triangulo> t;
        EXPECT_EQ(corre(v, t).ntri, 0);
    }
}

TEST(Delaunay, TresPuntosDanUnTrianguloHorario) {
    auto v = ordenados({{0, 0}, {3000, 5000}, {8000, 1000}});
    std::vector<MDT_Triangulo> t;
    ASSERT_EQ(corre(v, t).ntri, 1);
    EXPECT_LT(giro(v[t[1].V1], v[t[1].V2], v[t[1].V3]), 0);
}

TEST(Delaunay, PuntoSobreLaCircunferenciaCuentaDentro) {
    double xc, yc, r;
    EXPECT_TRUE(MDT_CircumCircle(10, 10, 0, 0, 0, 10, 10, 0, xc, yc, r));
    EXPECT_DOUBLE_EQ(xc, 5);
    EXPECT_DOUBLE_EQ(yc, 5);
    EXPECT_FALSE(MDT_CircumCircle(11, 10, 0, 0, 0, 10, 10, 0, xc, yc, r));
    // Three corners on one horizontal line: false, the circle untouched.
    xc = yc = r = -7;
    EXPECT_FALSE(MDT_CircumCircle(1, 1, 0, 0, 5, 0, 9, 0, xc, yc, r));
    EXPECT_EQ(xc, -7);
}

// The reference and the indexed sweep agree on many layouts, including grids (many points on one
// circle), repeated points, clustered points and rows of equal X.
TEST(Delaunay, MismaListaQueElBarridoCompleto) {
    std::mt19937 rng(12345);
    for (int caso = 0; caso < 60; ++caso) {
        const int n = 3 + int(rng() % 400);
        std::vector<std::pair<int32_t, int32_t>> p;
        for (int i = 0; i < n; ++i) {
            switch (caso % 4) {
            case 0: p.push_back({int32_t(rng() % 1000000), int32_t(rng() % 1000000)}); break;
            case 1: p.push_back({int32_t(rng() % 20) * 50000, int32_t(rng() % 20) * 50000}); break; // grid with repeats
            case 2: p.push_back({int32_t(rng() % 300), int32_t(rng() % 5000000)}); break;          // thin strip
            default: p.push_back({int32_t(rng() % 7) * 1000 + int32_t(rng() % 3), int32_t(rng() % 900)}); break;
            }
        }
        auto v = ordenados(p);
        std::vector<MDT_Triangulo> a, b;
        const int32_t na = triangula_por_barrido(v, n, a);
        const auto r = Triangulate2(v, n, b, MDT_Progreso{});
        ASSERT_FALSE(r.error);
        ASSERT_EQ(r.ntri, na) << "caso " << caso;
        for (int32_t k = 1; k <= na; ++k) {
            ASSERT_EQ(a[size_t(k)].V1, b[size_t(k)].V1) << caso << ' ' << k;
            ASSERT_EQ(a[size_t(k)].V2, b[size_t(k)].V2) << caso << ' ' << k;
            ASSERT_EQ(a[size_t(k)].V3, b[size_t(k)].V3) << caso << ' ' << k;
        }
    }
}

// On points in general position every triangle is clockwise and no point lies strictly inside
// any triangle's circumcircle (checked exactly, against every point).
TEST(Delaunay, CirculoVacioEnConjuntosAleatorios) {
    std::mt19937 rng(7);
    for (int caso = 0; caso < 20; ++caso) {
        const int n = 5 + int(rng() % 120);
        std::set<std::pair<int32_t, int32_t>> u;
        while (int(u.size()) < n) u.insert({int32_t(rng() % 2000000), int32_t(rng() % 2000000)});
        auto v = ordenados({u.begin(), u.end()});
        std::vector<MDT_Triangulo> t;
        const auto r = corre(v, t);
        ASSERT_GT(r.ntri, 0);
        for (int32_t k = 1; k <= r.ntri; ++k) {
            const auto& a = v[t[k].V1];
            const auto& b = v[t[k].V2];
            const auto& c = v[t[k].V3];
            ASSERT_LT(giro(a, b, c), 0);
            for (int i = 1; i <= n; ++i) ASSERT_FALSE(en_circulo(a, b, c, v[i])) << caso << " tri " << k << " punto " << i;
        }
    }
}

TEST(Delaunay, ExtensionesGrandesDesbordanYLasMedianasNo) {
    auto malla = [](int32_t lado) {
        std::vector<std::pair<int32_t, int32_t>> p;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) p.push_back({lado / 4 * i + (j % 2) * 1000, lado / 4 * j + (i % 3) * 700});
        return ordenados(p);
    };
    std::vector<MDT_Triangulo> t;
    auto v50 = malla(500000000); // 50 km in 0.1 mm
    const auto r50 = corre(v50, t);
    EXPECT_FALSE(r50.error);
    EXPECT_GT(r50.ntri, 0);
    auto v70 = malla(700000000);
    const auto r70 = corre(v70, t);
    EXPECT_TRUE(r70.error);
    EXPECT_EQ(r70.error_numero, errores::Desbordamiento);
}

TEST(Delaunay, ElGanchoDeProgresoAbortaConCeroTriangulos) {
    std::mt19937 rng(3);
    std::vector<std::pair<int32_t, int32_t>> p;
    for (int i = 0; i < 100; ++i) p.push_back({int32_t(rng() % 100000), int32_t(rng() % 100000)});
    auto v = ordenados(p);
    std::vector<MDT_Triangulo> t;
    MDT_Progreso prog;
    prog.paso = 10;
    int pasos = 0;
    prog.en_paso = [&](int32_t i, const MDT_Banda&) { return ++pasos == 3; };
    const auto r = Triangulate2(v, 100, t, prog);
    EXPECT_TRUE(r.abortado);
    EXPECT_EQ(r.ntri, 0);
    EXPECT_EQ(pasos, 3);
}
