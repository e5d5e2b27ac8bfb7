// The Delaunay core against CGAL's Delaunay triangulation of the same points: the whole convex
// hull is covered (as many triangles as CGAL makes, the same ones where no four points share a
// circle, the same area), on layouts with hull runs, repeated points and widths up to the core's
// limit.
#include "core/error_vb.h"
#include "oraculo_cgal.h"
#include "terrain/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>

namespace {

using Esquinas = std::array<int64_t, 6>; // x, y of three corners, sorted by corner

using Puntos = std::vector<std::pair<int32_t, int32_t>>;

Esquinas esquinas(std::array<std::pair<int64_t, int64_t>, 3> c) {
    std::sort(c.begin(), c.end());
    return {c[0].first, c[0].second, c[1].first, c[1].second, c[2].first, c[2].second};
}

__int128 doble_area(const Esquinas& e) {
    return __int128(e[2] - e[0]) * (e[5] - e[1]) - __int128(e[3] - e[1]) * (e[4] - e[0]);
}

struct Triangulacion {
    std::set<Esquinas> triangulos;
    __int128 area = 0; // twice the area, summed
    size_t cuenta = 0;
};

// The core's triangles, each checked clockwise and no side shared by more than two.
Triangulacion nucleo(Puntos p) {
    std::stable_sort(p.begin(), p.end(), [](auto a, auto b) { return a.first < b.first; });
    std::vector<qlm::MDT_Vertice> v(p.size() + 4);
    for (size_t k = 0; k < p.size(); ++k) v[k + 1] = {p[k].first, p[k].second, int32_t(k + 1)};
    std::vector<qlm::MDT_Triangulo> t;
    const auto r = qlm::Triangulate2(v, int32_t(p.size()), t, qlm::MDT_Progreso{});
    EXPECT_FALSE(r.error) << r.error_numero;
    Triangulacion d;
    std::map<std::pair<int32_t, int32_t>, int> lados;
    for (int32_t k = 1; k <= r.ntri; ++k) {
        const int32_t c[3] = {t[size_t(k)].V1, t[size_t(k)].V2, t[size_t(k)].V3};
        const auto& a = v[size_t(c[0])];
        const auto& b = v[size_t(c[1])];
        const auto& e = v[size_t(c[2])];
        const __int128 giro = __int128(int64_t(b.X) - a.X) * (int64_t(e.Y) - a.Y) - __int128(int64_t(b.Y) - a.Y) * (int64_t(e.X) - a.X);
        EXPECT_LT(giro, 0) << "triangle " << k << " not clockwise";
        for (int j = 0; j < 3; ++j) {
            const int32_t u = c[j], w = c[(j + 1) % 3];
            EXPECT_LE(++lados[std::make_pair(std::min(u, w), std::max(u, w))], 2);
        }
        const Esquinas s = esquinas({{{a.X, a.Y}, {b.X, b.Y}, {e.X, e.Y}}});
        d.triangulos.insert(s);
        d.area -= giro;
        ++d.cuenta;
    }
    return d;
}

Triangulacion cgal(const Puntos& p) {
    std::vector<double> x, y;
    for (const auto& [px, py] : p) x.push_back(px), y.push_back(py);
    Triangulacion d;
    for (const oraculo::Triada& t : oraculo::Delaunay_Cgal(x, y).Triangulos()) {
        std::array<std::pair<int64_t, int64_t>, 3> c;
        for (size_t j = 0; j < 3; ++j) c[j] = {p[size_t(t[j])].first, p[size_t(t[j])].second};
        const Esquinas s = esquinas(c);
        d.triangulos.insert(s);
        d.area += doble_area(s) < 0 ? -doble_area(s) : doble_area(s);
        ++d.cuenta;
    }
    return d;
}

// Layouts in 0.1 mm units. `empates`: four or more points share empty circles, where either
// diagonal is Delaunay and only the count and the area are compared.
struct Disposicion {
    const char* nombre;
    bool empates;
    Puntos puntos;
};

std::vector<Disposicion> disposiciones() {
    std::mt19937 rng(45);
    const auto al_azar = [&](int n, int32_t ancho, int32_t alto) {
        Puntos p;
        for (int i = 0; i < n; ++i) p.push_back({int32_t(rng() % uint32_t(ancho)), int32_t(rng() % uint32_t(alto))});
        return p;
    };
    std::vector<Disposicion> d;
    d.push_back({"uniforme", false, al_azar(3000, 10000000, 10000000)});
    d.push_back({"franja delgada", false, al_azar(2000, 50000000, 20000)});
    {
        Puntos p;
        for (int i = 0; i < 25; ++i)
            for (int j = 0; j < 25; ++j) p.push_back({i * 50000, j * 50000});
        d.push_back({"rejilla", true, p});
    }
    {
        // Survey profiles: rows of equal X, and rows along the hull's edges.
        Puntos p = al_azar(400, 4000000, 4000000);
        for (int i = 0; i < 200; ++i) p.push_back({i * 20000, 0}), p.push_back({0, i * 20000 + 7});
        for (int i = 0; i < 100; ++i) p.push_back({4000000, i * 39999});
        for (int k = 0; k < 60; ++k) p.push_back(p[size_t(rng() % p.size())]); // repeated points
        d.push_back({"perfiles con repetidos", true, p});
    }
    // The widths the sweep's integers could not hold: a 70 km square and a 100 km corridor 200 m wide.
    d.push_back({"cuadrado de 70 km", false, al_azar(3000, 700000000, 700000000)});
    d.push_back({"corredor de 100 km", false, al_azar(5000, 1000000000, 2000000)});
    return d;
}

TEST(Delaunay_Frente_A_CGAL, CubreElCascoConvexoEntero) {
    for (const Disposicion& d : disposiciones()) {
        SCOPED_TRACE(d.nombre);
        const Triangulacion a = nucleo(d.puntos), b = cgal(d.puntos);
        EXPECT_EQ(a.cuenta, b.cuenta);
        EXPECT_TRUE(a.area == b.area);
        if (!d.empates) EXPECT_EQ(a.triangulos, b.triangulos);
    }
}

// Too few points for a triangle make none; a set wider than the core's range is the overflow.
TEST(Delaunay_Frente_A_CGAL, SinAreaNadaYDemasiadoAnchoDesborda) {
    for (const Puntos& p : {Puntos{{0, 0}, {1000, 700}, {2000, 1400}, {3000, 2100}}, Puntos{{5, 5}, {5, 5}, {5, 5}}}) {
        const Triangulacion a = nucleo(p);
        EXPECT_EQ(a.cuenta, 0u);
    }
    std::vector<qlm::MDT_Vertice> v{{}, {0, 0, 1}, {700000000, 5, 2}, {1500000000, 0, 3}, {}, {}, {}};
    std::vector<qlm::MDT_Triangulo> t;
    const auto r = qlm::Triangulate2(v, 3, t, qlm::MDT_Progreso{});
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.error_numero, qlm::errores::Desbordamiento);
}

} // namespace
