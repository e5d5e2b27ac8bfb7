// How far one curve of straights and arcs lies from another: the largest distance from a piece's
// points, against cases whose answer geometry gives and against an independent search (the
// distance at every one of 500 points of the piece, refined about the largest), and the
// nearest piece against a look at every piece.
#include "kernels/trazas_distancia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <cstdint>
#include <numbers>
#include <vector>

using namespace qlm;

namespace {

constexpr double Pi_t = std::numbers::pi;

// Golden-section search for the least of f over [a, b].
template <class F>
double menor_dorada(const F& f, double a, double b) {
    const double r = (std::sqrt(5.0) - 1) / 2;
    double c = b - r * (b - a), d = a + r * (b - a), fc = f(c), fd = f(d);
    for (int k = 0; k < 60; ++k) {
        if (fc < fd) b = d, d = c, fd = fc, c = b - r * (b - a), fc = f(c);
        else a = c, c = d, fc = fd, d = a + r * (b - a), fd = f(d);
    }
    return std::min({fc, fd, f(a), f(b)});
}

// The distance from (x, y) to a piece, found by search along it: the point nearest among 100,
// refined about it.
double a_pieza(const Traza_Pieza& p, double x, double y) {
    const auto d = [&](double t) {
        double px = 0, py = 0;
        Traza_Punto(p, t, px, py);
        return std::hypot(px - x, py - y);
    };
    if (!p.Es_Arco()) {
        const double dx = p.X1 - p.X0, dy = p.Y1 - p.Y0, l2 = dx * dx + dy * dy;
        return d(l2 > 0 ? std::clamp(((x - p.X0) * dx + (y - p.Y0) * dy) / l2, 0.0, 1.0) : 0.0);
    }
    constexpr int n = 100;
    int mejor = 0;
    for (int i = 1; i <= n; ++i)
        if (d(double(i) / n) < d(double(mejor) / n)) mejor = i;
    return menor_dorada(d, std::max(0.0, (mejor - 1.0) / n), std::min(1.0, (mejor + 1.0) / n));
}

double a_curva(const std::vector<Traza_Pieza>& c, double x, double y) {
    double m = INFINITY;
    for (const Traza_Pieza& p : c) m = std::min(m, a_pieza(p, x, y));
    return m;
}

// The largest distance from the points of p to the curve: at 500 points, and about the
// ten largest by golden-section search.
double mayor_buscada(const Traza_Pieza& p, const std::vector<Traza_Pieza>& c) {
    const auto f = [&](double t) {
        double x = 0, y = 0;
        Traza_Punto(p, t, x, y);
        return a_curva(c, x, y);
    };
    constexpr int n = 500;
    std::vector<std::pair<double, int>> v;
    for (int i = 0; i <= n; ++i) v.push_back({f(double(i) / n), i});
    std::sort(v.begin(), v.end(), std::greater<>());
    double m = v.front().first;
    for (int k = 0; k < 10; ++k) {
        const double t = double(v[size_t(k)].second) / n;
        m = std::max(m, -menor_dorada([&](double u) { return -f(u); }, std::max(0.0, t - 1.0 / n), std::min(1.0, t + 1.0 / n)));
    }
    return m;
}

double mayor(const Traza_Pieza& p, const std::vector<Traza_Pieza>& c) {
    return Traza_Distancias_Maximas({p}, Traza_Indice(c), 0).back();
}

// A chain from (x, y) along heading t: each entry a straight (R = 0) or an arc of radius R turning
// to the left (s > 0) or right, of length L, after a corner that turns `quiebro`; `hueco` left
// between one piece and the next.
struct Tramo_t {
    double L, R;
    int s;
    double quiebro = 0;
};
std::vector<Traza_Pieza> cadena(double x, double y, double t, const std::vector<Tramo_t>& tramos, double hueco = 0) {
    std::vector<Traza_Pieza> v;
    for (const Tramo_t& e : tramos) {
        t += e.quiebro;
        if (e.R == 0) {
            v.push_back(Traza_Recta(x, y, x + e.L * std::cos(t), y + e.L * std::sin(t)));
        } else {
            const double cx = x - e.s * e.R * std::sin(t), cy = y + e.s * e.R * std::cos(t);
            v.push_back(Traza_Arco(cx, cy, x, y, e.s * e.L / e.R));
            t += e.s * e.L / e.R;
        }
        x = v.back().X1 + hueco * std::cos(t), y = v.back().Y1 + hueco * std::sin(t);
    }
    return v;
}

} // namespace

// What geometry tells: a straight a quarter of a millimetre beside another, an arc beside one of
// its own circle, an arc and its chords (each chord's sagitta, both ways), a straight across the
// 0.9 mm gap between two (half the gap, at one point of it), a straight apart from a short one.
TEST(Trazas_Distancia, CasosDeGeometriaConocida) {
    struct Caso {
        const char* nombre;
        std::vector<Traza_Pieza> a, b;
        double esperada;
    };
    const double R = 500, giro = 0.4, flecha = R * (1 - std::cos(giro / 16));
    std::vector<Traza_Pieza> cuerdas;
    for (int k = 0; k < 8; ++k)
        cuerdas.push_back(Traza_Recta(R * std::cos(giro * k / 8), R * std::sin(giro * k / 8), R * std::cos(giro * (k + 1) / 8),
                                      R * std::sin(giro * (k + 1) / 8)));
    const std::vector<Caso> casos{
        {"rectas paralelas", {Traza_Recta(452000, 4539000, 452100, 4539030)},
         {Traza_Recta(452000 - 0.00025 * 0.2873, 4539000 + 0.00025 * 0.9578, 452100 - 0.00025 * 0.2873, 4539030 + 0.00025 * 0.9578)},
         0.00025},
        {"arcos concéntricos", {Traza_Arco(0, 0, R, 0, giro)}, {Traza_Arco(0, 0, R + 0.0003, 0, giro)}, 0.0003},
        {"arco y cuerdas", {Traza_Arco(0, 0, R, 0, giro)}, cuerdas, flecha},
        {"cuerdas y arco", cuerdas, {Traza_Arco(0, 0, R, 0, giro)}, flecha},
        {"hueco entre rectas", {Traza_Recta(0, 0, 200, 0)}, {Traza_Recta(0, 0, 99.9995, 0), Traza_Recta(100.0004, 0, 200, 0)}, 0.00045},
        {"recta apartada", {Traza_Recta(0, 3, 40, 3)}, {Traza_Recta(0, 0, 1, 0)}, std::hypot(39, 3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        double m = 0;
        for (double x : Traza_Distancias_Maximas(c.a, Traza_Indice(c.b), 0)) m = std::max(m, x);
        EXPECT_NEAR(m, c.esperada, 1e-7);
    }
}

// Curves of straights and arcs (radii of 5 to 400 m, turns up to 1.5 radians, pieces that join,
// that leave gaps of a millimetre, that meet at corners of up to a radian), and a piece near them:
// straight or arc, moved and turned a little or a few metres, or bent another way. The largest distance from the piece's
// points matches the search's within a micrometre, and never falls short of it.
TEST(Trazas_Distancia, LaMayorDistanciaEsLaDeLaBusqueda) {
    uint32_t semilla = 88;
    const auto azar = [&](double a, double b) {
        semilla = semilla * 1664525u + 1013904223u;
        return a + (b - a) * double(semilla >> 8) / double(1u << 24);
    };
    for (int caso = 0; caso < 40; ++caso) {
        SCOPED_TRACE(caso);
        std::vector<Tramo_t> tramos;
        for (int k = 0; k < 5; ++k) {
            const double R = azar(0, 1) < 0.35 ? 0 : azar(5, 400);
            tramos.push_back({R > 0 ? std::min(azar(2, 60), 1.5 * R) : azar(2, 60), R, azar(0, 1) < 0.5 ? 1 : -1,
                              caso % 2 ? azar(-1, 1) : 0});
        }
        const double hueco = caso % 3 == 0 ? 0.001 : 0;
        const std::vector<Traza_Pieza> b = cadena(452000, 4539000, azar(-3, 3), tramos, hueco);
        // The piece: one of the curve's, its ends moved by up to 5 mm (or 3 m), or bent.
        const Traza_Pieza& q = b[size_t(caso) % b.size()];
        const double mueve = caso % 5 == 4 ? 3 : 0.005;
        const double x0 = q.X0 + azar(-mueve, mueve), y0 = q.Y0 + azar(-mueve, mueve);
        const double x1 = q.X1 + azar(-mueve, mueve), y1 = q.Y1 + azar(-mueve, mueve);
        double xm = 0, ym = 0;
        Traza_Punto(q, 0.5, xm, ym);
        const Traza_Pieza a = caso % 4 == 1 ? Traza_Recta(x0, y0, x1, y1)
                                            : Traza_Arco_3P(x0, y0, xm + azar(-0.05, 0.05), ym + azar(-0.05, 0.05), x1, y1);
        const double esperada = mayor_buscada(a, b), hallada = mayor(a, b);
        EXPECT_GE(hallada, esperada - 1e-8) << std::setprecision(12) << hallada << " " << esperada;
        EXPECT_LE(hallada, esperada + 1e-6);
    }
}

// The largest by owner: each owner's pieces apart, and those of none together last.
TEST(Trazas_Distancia, LaMayorPorDueno) {
    const std::vector<Traza_Pieza> b{Traza_Recta(0, 0, 300, 0)};
    const std::vector<Traza_Pieza> a{Traza_Recta(0, 0.001, 100, 0.002, 0), Traza_Recta(100, 0.002, 200, 0.001, 0),
                                     Traza_Recta(200, 0.004, 300, 0.003, 1), Traza_Recta(0, 0.5, 1, 0.5, -1),
                                     Traza_Recta(0, 0.7, 1, 0.7, 7)};
    const std::vector<double> m = Traza_Distancias_Maximas(a, Traza_Indice(b), 2);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NEAR(m[0], 0.002, 1e-9);
    EXPECT_NEAR(m[1], 0.004, 1e-9);
    EXPECT_NEAR(m[2], 0.7, 1e-9);
    // Against no curve at all, every owner is infinitely far.
    EXPECT_EQ(Traza_Distancias_Maximas(a, Traza_Indice({}), 2)[0], INFINITY);
}

// The nearest piece of a curve that winds about itself a hundred times (a spiral of arcs), found
// through the tree, is the nearest of all; the arc through three points holds them.
TEST(Trazas_Distancia, LaPiezaMasCercana) {
    std::vector<Traza_Pieza> espiral;
    double x = 0, y = 0, t = 0;
    for (int k = 0; k < 3000; ++k) {
        const double R = 500.0 / (1 + k / 30.0), L = 0.2 * R;
        const double cx = x - R * std::sin(t), cy = y + R * std::cos(t);
        espiral.push_back(Traza_Arco(cx, cy, x, y, L / R, k));
        t += L / R;
        x = espiral.back().X1, y = espiral.back().Y1;
    }
    const Traza_Indice indice(espiral);
    uint32_t semilla = 7;
    for (int k = 0; k < 300; ++k) {
        semilla = semilla * 1664525u + 1013904223u;
        const double px = -600 + 1200 * double(semilla >> 8) / double(1u << 24);
        semilla = semilla * 1664525u + 1013904223u;
        const double py = -100 + 1200 * double(semilla >> 8) / double(1u << 24);
        double m = INFINITY;
        int32_t cual = -1;
        for (size_t i = 0; i < espiral.size(); ++i)
            if (const double d = Traza_Distancia(espiral[i], px, py); d < m) m = d, cual = int32_t(i);
        int32_t hallada = -1;
        EXPECT_EQ(indice.Distancia(px, py, &hallada), m);
        EXPECT_EQ(hallada, cual);
        EXPECT_NEAR(a_pieza(espiral[size_t(cual)], px, py), m, 1e-7);
    }
    const Traza_Pieza a = Traza_Arco_3P(10, 0, 0, 10, -10, 0);
    EXPECT_NEAR(a.CX, 0, 1e-12);
    EXPECT_NEAR(a.CY, 0, 1e-12);
    EXPECT_NEAR(a.R, 10, 1e-12);
    EXPECT_NEAR(a.Giro, Pi_t, 1e-12);
    EXPECT_NEAR(Traza_Largo(a), 10 * Pi_t, 1e-9);
    EXPECT_FALSE(Traza_Arco_3P(0, 0, 1, 1e-12, 2, 0).Es_Arco());
}
