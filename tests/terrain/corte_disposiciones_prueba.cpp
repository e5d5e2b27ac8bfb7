// The cut of a terrain model laid out in uneven ways: the same number of points as one compact
// square, a point far off, a tenth of them in a second site far off, two sites apart, and a long
// narrow corridor along an axis and across the axes. A cut looks at about as many triangles as in
// the compact square, and finds what a test of every edge finds.
#include "terrain/corte_terreno.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace qlm;

// Named apart: the test sources are compiled together.
namespace corte_disposiciones {
namespace {

struct Modelo {
    std::vector<double> x{0}, y{0}, z{0};  // 1..n
    std::vector<int32_t> t1, t2, t3;        // from 0

    int32_t Punto(double px, double py) {
        x.push_back(px), y.push_back(py), z.push_back(100 + 10 * std::sin(px / 37) + 5 * std::cos(py / 23));
        return int32_t(x.size()) - 1;
    }
    void Triangulo(int32_t a, int32_t b, int32_t c) { t1.push_back(a), t2.push_back(b), t3.push_back(c); }
    // A jittered grid of points spaced `paso`, `largo` along the direction `angulo` from (x0, y0)
    // and `ancho` across it, two triangles a grid cell; the points it made.
    std::vector<int32_t> Rejilla(double x0, double y0, double angulo, double largo, double ancho, double paso, std::mt19937& g) {
        const int nl = int(std::lround(largo / paso)), na = int(std::lround(ancho / paso));
        const double ux = std::cos(angulo), uy = std::sin(angulo);
        std::uniform_real_distribution<double> j(-0.2 * paso, 0.2 * paso);
        std::vector<int32_t> p;
        for (int a = 0; a <= na; ++a)
            for (int l = 0; l <= nl; ++l) {
                const double u = l * paso + j(g), v = a * paso + j(g);
                p.push_back(Punto(x0 + u * ux - v * uy, y0 + u * uy + v * ux));
            }
        const auto k = [&](int a, int l) { return p[size_t(a * (nl + 1) + l)]; };
        for (int a = 0; a < na; ++a)
            for (int l = 0; l < nl; ++l) {
                Triangulo(k(a, l), k(a, l + 1), k(a + 1, l + 1));
                Triangulo(k(a, l), k(a + 1, l + 1), k(a + 1, l));
            }
        return p;
    }
    Modelo_Corte Corte() const {
        Arreglo<double> X, Y, Z;
        Arreglo<int32_t> T1, T2, T3;
        const int32_t n = int32_t(x.size()) - 1, nt = int32_t(t1.size());
        X.Redim(n), Y.Redim(n), Z.Redim(n), T1.Redim(nt - 1), T2.Redim(nt - 1), T3.Redim(nt - 1);
        for (int32_t i = 1; i <= n; ++i) X[i] = x[size_t(i)], Y[i] = y[size_t(i)], Z[i] = z[size_t(i)];
        for (int32_t k = 0; k < nt; ++k) T1[k] = t1[size_t(k)], T2[k] = t2[size_t(k)], T3[k] = t3[size_t(k)];
        Modelo_Corte m;
        m.Carga_Triangulos(n, X, Y, Z, nt - 1, T1, T2, T3);
        return m;
    }
};

// About 20,000 points spaced 15 m in every layout.
constexpr double Paso = 15, Lado = 2100, Lejos = 300e3, Cerca = 50e3, Largo = 50e3, Ancho = 75;
const double NE = std::numbers::pi / 4;

struct Disposicion {
    const char* nombre;
    Modelo (*hace)(std::mt19937&);
};

const Disposicion disposiciones[] = {
    {"compacta", [](std::mt19937& g) {
         Modelo m;
         m.Rejilla(0, 0, 0, Lado, Lado, Paso, g);
         return m;
     }},
    {"un punto a 300 km al NE, en abanico", [](std::mt19937& g) {
         Modelo m;
         const auto p = m.Rejilla(0, 0, 0, Lado, Lado - Paso, Paso, g);
         const int32_t f = m.Punto(Lado + Lejos / std::sqrt(2.0), Lado + Lejos / std::sqrt(2.0));
         const int n = int(Lado / Paso);
         for (int k = 0; k + 1 <= n; ++k) m.Triangulo(p[p.size() - size_t(n) - 1 + size_t(k)], p[p.size() - size_t(n) + size_t(k)], f);
         return m;
     }},
    {"un decimo a 300 km al E", [](std::mt19937& g) {
         Modelo m;
         m.Rejilla(0, 0, 0, Lado, 1890, Paso, g);
         m.Rejilla(Lejos, 0, 0, 660, 660, Paso, g);
         return m;
     }},
    {"dos sitios a 50 km al NE", [](std::mt19937& g) {
         Modelo m;
         m.Rejilla(0, 0, 0, 1485, 1485, Paso, g);
         m.Rejilla(Cerca / std::sqrt(2.0), Cerca / std::sqrt(2.0), 0, 1485, 1485, Paso, g);
         return m;
     }},
    {"corredor al E", [](std::mt19937& g) {
         Modelo m;
         m.Rejilla(0, 0, 0, Largo, Ancho, Paso, g);
         return m;
     }},
    {"corredor al NE", [](std::mt19937& g) {
         Modelo m;
         m.Rejilla(0, 0, NE, Largo, Ancho, Paso, g);
         return m;
     }},
};

// Cuts of 40 m from points of the model in random directions.
std::vector<std::array<double, 4>> cortes(const Modelo& m, int cuantos) {
    std::mt19937 g(11);
    std::uniform_int_distribution<size_t> punto(1, m.x.size() - 1);
    std::uniform_real_distribution<double> u(-10, 10), angulo(0, 2 * std::numbers::pi);
    std::vector<std::array<double, 4>> r;
    for (int k = 0; k < cuantos; ++k) {
        const size_t p = punto(g);
        const double x = m.x[p] + u(g), y = m.y[p] + u(g), a = angulo(g);
        r.push_back({x, y, x + 40 * std::cos(a), y + 40 * std::sin(a)});
    }
    return r;
}

// The crossings of the cut with every edge of the model, tested one by one as the exact cut
// computes them (each edge once, in the order the triangles first give it).
std::vector<Corte_Punto> por_todas_las_aristas(const Modelo_Corte& c, const Modelo& m, const std::array<double, 4>& k) {
    const auto [x1, y1, x2, y2] = k;
    const double dx = x2 - x1, dy = y2 - y1, L = std::hypot(dx, dy);
    std::vector<Corte_Punto> r;
    for (int32_t i = 0; i < c.Aristas(); ++i) {
        const size_t a = size_t(c.Arista_A(i)), b = size_t(c.Arista_B(i));
        const double ex = m.x[b] - m.x[a], ey = m.y[b] - m.y[a], den = dx * ey - dy * ex;
        if (den == 0) continue;
        const double qx = m.x[a] - x1, qy = m.y[a] - y1;
        const double t = (qx * ey - qy * ex) / den, s = (qx * dy - qy * dx) / den;
        if (t < 0 || t > 1 || s < 0 || s > 1) continue;
        r.push_back({t * L, m.z[a] + s * (m.z[b] - m.z[a]), i + 1});
    }
    Corte_Ordena(r);
    return r;
}

double triangulos_por_corte(const Modelo_Corte& c, const std::vector<std::array<double, 4>>& k) {
    double t = 0;
    for (const auto& e : k) t += double(c.Coste(e[0], e[1], e[2], e[3]).triangulos);
    return t / double(k.size());
}

} // namespace
} // namespace corte_disposiciones

TEST(Corte_Disposiciones, CadaCorteMiraLoQueEnUnModeloCompacto) {
    using namespace corte_disposiciones;
    std::mt19937 g(3);
    const Modelo compacto = disposiciones[0].hace(g);
    const Modelo_Corte cc = compacto.Corte();
    const double base = triangulos_por_corte(cc, cortes(compacto, 400));
    for (const Disposicion& d : disposiciones) {
        SCOPED_TRACE(d.nombre);
        std::mt19937 gd(3);
        const Modelo m = d.hace(gd);
        EXPECT_NEAR(double(m.x.size()), double(compacto.x.size()), 0.03 * double(compacto.x.size()));
        const Modelo_Corte c = m.Corte();
        const auto k = cortes(m, 400);
        EXPECT_LE(triangulos_por_corte(c, k), 2 * base + 1);
        // Every fourth cut against the test of every edge.
        for (size_t i = 0; i < k.size(); i += 4) {
            const auto [x1, y1, x2, y2] = k[i];
            const auto r = c.Corta(x1, y1, x2, y2, Corte_Modo::Exacto, false), e = por_todas_las_aristas(c, m, k[i]);
            ASSERT_EQ(r.size(), e.size()) << "cut " << i;
            for (size_t j = 0; j < r.size(); ++j) ASSERT_TRUE(r[j].D == e[j].D && r[j].Z == e[j].Z) << "cut " << i << " entry " << j;
        }
    }
}
