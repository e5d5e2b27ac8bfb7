// The Delaunay core: it must give the triangles that the sweep by X with a full scan of the
// triangle list gives, corner for corner, and they must form a Delaunay triangulation.
#include "terrain/delaunay.h"

#include "core/error_vb.h"
#include "terrain/casco_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <array>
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

// A proper triangulation: no triangle of zero area or turned counter-clockwise.
bool sana(const std::vector<MDT_Vertice>& v, const std::vector<MDT_Triangulo>& t, int32_t nt) {
    for (int32_t k = 1; k <= nt; ++k)
        if (giro(v[size_t(t[size_t(k)].V1)], v[size_t(t[size_t(k)].V2)], v[size_t(t[size_t(k)].V3)]) >= 0) return false;
    return true;
}

bool antes(const MDT_Triangulo& x, const MDT_Triangulo& y) { return x.V3 != y.V3 ? x.V3 < y.V3 : x.V1 < y.V1; }

// The core gives the triangles the sweep gives, each with the same corners in the same order,
// listed by last corner and then first, on many layouts of distinct points: grids (many points on
// one circle, where the sweep's rounding decides the ties), thin strips, clustered points and
// rows of equal X, and points along lines. Where four or more grid points share an empty circle
// the sweep can itself make overlapping triangles; those few layouts are not compared. Beyond
// the sweep's triangles come those it left out along the hull (see delaunay_cgal_prueba.cpp), in
// their places in the order.
TEST(Delaunay, MismosTriangulosQueElBarridoCompleto) {
    std::mt19937 rng(12345);
    int comparados = 0;
    for (int caso = 0; caso < 72; ++caso) {
        const int n = 3 + int(rng() % 400);
        std::set<std::pair<int32_t, int32_t>> vistos;
        std::vector<std::pair<int32_t, int32_t>> p;
        for (int i = 0; i < n; ++i) {
            std::pair<int32_t, int32_t> q;
            switch (caso % 6) {
            case 0: q = {int32_t(rng() % 1000000), int32_t(rng() % 1000000)}; break;
            case 1: q = {int32_t(rng() % 20) * 50000, int32_t(rng() % 20) * 50000}; break; // grid
            case 2: q = {int32_t(rng() % 300), int32_t(rng() % 5000000)}; break;          // thin strip
            case 3: q = {int32_t(rng() % 7) * 1000 + int32_t(rng() % 3), int32_t(rng() % 900)}; break;
            case 4: q = {int32_t(i / 40) * 200000, int32_t(i % 40) * 10000}; break;        // profiles of equal X
            default: { // profiles across at a slope, 0.1 mm rounding
                const double s = (i % 40) * 10000.0, o = (i / 40) * 150000.0;
                q = {int32_t(std::lround(o + s * 0.6)), int32_t(std::lround(s * 0.8 - o * 0.6))};
            }
            }
            if (vistos.insert(q).second) p.push_back(q);
        }
        const int32_t m = int32_t(p.size());
        auto v = ordenados(p);
        std::vector<MDT_Triangulo> a, b;
        const int32_t na = triangula_por_barrido(v, m, a);
        if (!sana(v, a, na)) continue;
        ++comparados;
        std::sort(a.begin() + 1, a.end(), antes);
        const auto r = Triangulate2(v, m, b, MDT_Progreso{});
        ASSERT_FALSE(r.error);
        ASSERT_GE(r.ntri, na) << "caso " << caso;
        ASSERT_TRUE(std::is_sorted(b.begin() + 1, b.end(), antes)) << "caso " << caso;
        for (int32_t k = 1; k <= na; ++k) {
            const MDT_Triangulo& x = a[size_t(k)];
            const auto en = std::lower_bound(b.begin() + 1, b.end(), x, antes);
            ASSERT_TRUE(en != b.end() && en->V1 == x.V1 && en->V2 == x.V2 && en->V3 == x.V3) << caso << ' ' << k;
        }
    }
    EXPECT_GE(comparados, 66);
}

// A point repeated at one place: the copy that comes last in X order takes part, the earlier ones
// are in no triangle, and the model is the one of the points without them. (The sweep made
// zero-area and counter-clockwise triangles here.)
TEST(Delaunay, UnPuntoRepetidoCuentaUnaVez) {
    std::vector<std::pair<int32_t, int32_t>> unicos, con_repetidos;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) unicos.push_back({i * 10000 + (j % 2) * 3000, j * 10000 + (i % 3) * 2000});
    con_repetidos = unicos;
    for (int k : {0, 7, 14, 21, 35}) con_repetidos.push_back(unicos[size_t(k)]);
    con_repetidos.push_back(unicos[7]);
    auto v = ordenados(con_repetidos), w = ordenados(unicos);
    std::vector<MDT_Triangulo> t, u;
    const auto r = Triangulate2(v, int32_t(con_repetidos.size()), t, MDT_Progreso{});
    const auto s = Triangulate2(w, int32_t(unicos.size()), u, MDT_Progreso{});
    ASSERT_FALSE(r.error);
    ASSERT_EQ(r.ntri, s.ntri);
    EXPECT_TRUE(sana(v, t, r.ntri));
    std::set<std::array<int32_t, 6>> a, b;
    std::set<int32_t> usados;
    for (int32_t k = 1; k <= r.ntri; ++k) {
        const auto& x = t[size_t(k)];
        a.insert({v[x.V1].X, v[x.V1].Y, v[x.V2].X, v[x.V2].Y, v[x.V3].X, v[x.V3].Y});
        usados.insert({x.V1, x.V2, x.V3});
        const auto& y = u[size_t(k)];
        b.insert({w[y.V1].X, w[y.V1].Y, w[y.V2].X, w[y.V2].Y, w[y.V3].X, w[y.V3].Y});
    }
    EXPECT_EQ(a, b);
    // Of the copies at one place, only the last in X order is a corner.
    for (int32_t i = 1; i <= int32_t(con_repetidos.size()); ++i)
        for (int32_t j = i + 1; j <= int32_t(con_repetidos.size()); ++j)
            if (v[i].X == v[j].X && v[i].Y == v[j].Y) {
                EXPECT_FALSE(usados.count(i)) << i;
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

// Wider than the sweep's integers held (about 61 km) and up to the core's limit, a set
// triangulates whole: a 25-point lattice 50, 70 and 140 km across gives 2n - h - 2 triangles,
// h the points on its hull.
TEST(Delaunay, ExtensionesGrandesTriangulanEnteras) {
    auto malla = [](int32_t lado) {
        std::vector<std::pair<int32_t, int32_t>> p;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) p.push_back({lado / 4 * i + (j % 2) * 1000, lado / 4 * j + (i % 3) * 700});
        return ordenados(p);
    };
    std::vector<MDT_Triangulo> t;
    for (const int32_t lado : {500000000, 700000000, 1400000000}) { // 50, 70 and 140 km in 0.1 mm
        auto v = malla(lado);
        const auto r = corre(v, t);
        EXPECT_FALSE(r.error) << lado;
        std::vector<std::pair<int64_t, int64_t>> p;
        for (int32_t i = 1; i <= 25; ++i) p.push_back({v[size_t(i)].X, v[size_t(i)].Y});
        EXPECT_EQ(r.ntri, 2 * 25 - prueba::En_El_Casco(p) - 2) << lado;
        EXPECT_TRUE(sana(v, t, r.ntri)) << lado;
    }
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
