// The points near a segment found by cells: every point within the margin of the segment is
// among them, whatever the segment's direction and wherever it lies against the cells, and a
// segment in a survey is handed few points more however far other points lie.
#include "kernels/puntos_celdas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace qlm;

namespace {

double distancia(double x, double y, double ax, double ay, double bx, double by) {
    const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const double t = l2 > 0 ? std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / l2, 0.0, 1.0) : 0;
    return std::hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay));
}

} // namespace

TEST(Puntos_Por_Celdas, HallaTodosLosPuntosJuntoAlSegmento) {
    std::mt19937_64 rng{3};
    const auto u = [&](double a, double b) { return a + (b - a) * double(rng() % 1000000) / 1e6; };
    // A survey, points all at one X or at one Y, and a survey with far points: one 1e7 m away, a
    // second survey 100 km away, points at the ends of the doubles.
    const struct {
        double ancho, alto;
        std::vector<std::pair<double, double>> lejos;
    } casos[] = {{1000, 300, {}},
                 {0, 300, {}},
                 {1000, 0, {}},
                 {1000, 300, {{1e7, 1e7}}},
                 {1000, 300, {{-1.7e308, 0}, {1.7e308, 1.7e308}, {0, -1.7e308}}}};
    for (const auto& [ancho, alto, lejos] : casos) {
        std::vector<double> X{0}, Y{0};
        std::vector<int32_t> lista;
        for (int i = 1; i <= 5000; ++i) {
            X.push_back(500000 + u(0, ancho)), Y.push_back(4000000 + u(0, alto));
            lista.push_back(i);
        }
        for (int i = 1; i <= 5000 && !lejos.empty(); ++i)
            if (i % 1000 == 0) X[size_t(i)] = lejos[size_t(i / 1000) % lejos.size()].first, Y[size_t(i)] = lejos[size_t(i / 1000) % lejos.size()].second;
        const Puntos_Por_Celdas p(X, Y, lista);
        for (int k = 0; k < 300; ++k) {
            // Segments between points, along the axes, and from outside the points' extent.
            const int32_t a = 1 + int32_t(rng() % 5000), b = k % 50 ? 1 + int32_t(rng() % 5000) : 1000;
            double ax = X[size_t(a)], ay = Y[size_t(a)], bx = X[size_t(b)], by = Y[size_t(b)];
            if (k % 3 == 1) bx = ax;
            if (k % 3 == 2) ax -= 2000, by = ay;
            const double margen = k % 2 ? 0.0015 : 2.0;
            std::set<int32_t> hallados;
            p.Junto_Al_Segmento(ax, ay, bx, by, margen, [&](int32_t q) { EXPECT_TRUE(hallados.insert(q).second); });
            for (int32_t q = 1; q <= 5000; ++q)
                if (distancia(X[size_t(q)], Y[size_t(q)], ax, ay, bx, by) <= margen)
                    EXPECT_TRUE(hallados.count(q)) << k << ": " << q;
        }
        // A point exactly on the segment, beside a column boundary.
        std::set<int32_t> hallados;
        p.Junto_Al_Segmento(X[7], Y[7] - 1, X[7], Y[7] + 1, 0, [&](int32_t q) { hallados.insert(q); });
        EXPECT_TRUE(hallados.count(7));
    }
}

// Points on a lattice fall on the cells' boundaries (the cell side a third of a metre, the lattice
// a quarter: every metre both meet, and the quotient lands on a whole number or a hair below):
// each lies in one cell and is found from a segment along its row, its column or a diagonal, and
// from a segment that ends on it.
TEST(Puntos_Por_Celdas, PuntosEnLosBordesDeLasCeldas) {
    std::vector<double> X{0}, Y{0};
    std::vector<int32_t> lista;
    for (int j = 0; j <= 32; ++j)
        for (int i = 0; i <= 32; ++i) {
            X.push_back(500000 + i * 0.25), Y.push_back(4000000 + j * 0.25);
            lista.push_back(int32_t(X.size()) - 1);
        }
    const Puntos_Por_Celdas p(X, Y, lista);
    const auto halla = [&](double ax, double ay, double bx, double by, double margen) {
        std::set<int32_t> hallados;
        p.Junto_Al_Segmento(ax, ay, bx, by, margen, [&](int32_t q) { EXPECT_TRUE(hallados.insert(q).second); });
        for (const int32_t q : lista)
            if (distancia(X[size_t(q)], Y[size_t(q)], ax, ay, bx, by) <= margen) EXPECT_TRUE(hallados.count(q)) << q;
    };
    for (int k = 0; k <= 32; ++k) {
        const double v = k * 0.25;
        for (const double margen : {0.0, 0.0015}) {
            halla(500000, 4000000 + v, 500008, 4000000 + v, margen);
            halla(500000 + v, 4000000, 500000 + v, 4000008, margen);
            halla(500000 + v, 4000000, 500008, 4000008 - v, margen);
            halla(500000 + v, 4000000 + v, 500000 + v + 0.4, 4000000 + v + 0.1, margen);
        }
    }
}

// A survey of 20,000 points in a 100 m square with one point far away, or with a second survey
// 100 km off: a segment of a few metres in it is handed the points of a few cells, not the
// survey's (the extent of all the points put every one of them in one cell).
TEST(Puntos_Por_Celdas, UnPuntoLejanoNoAmontonaLasCeldas) {
    for (const bool dos : {false, true})
        for (const double lejos : {1e4, 1e7, 1e18}) {
            std::mt19937_64 rng{8};
            std::uniform_real_distribution<double> u(0, 100);
            std::vector<double> X{0}, Y{0};
            std::vector<int32_t> lista;
            for (int32_t i = 1; i <= 20000; ++i) {
                const double d = dos && i % 2 ? 1e5 : 0;
                X.push_back(500000 + d + u(rng)), Y.push_back(4000000 + d + u(rng));
                lista.push_back(i);
            }
            X.push_back(500000 + lejos), Y.push_back(4000000 + lejos), lista.push_back(20001);
            const Puntos_Por_Celdas p(X, Y, lista);
            size_t mayor = 0;
            for (int k = 0; k < 100; ++k) {
                const double x = 500000 + 5 + u(rng) * 0.9, y = 4000000 + 5 + u(rng) * 0.9;
                size_t dados = 0;
                p.Junto_Al_Segmento(x, y, x + 3, y + 4, 0.001, [&](int32_t) { ++dados; });
                mayor = std::max(mayor, dados);
            }
            EXPECT_LT(mayor, 200u) << lejos << (dos ? ", two surveys" : "");
        }
}
