// The close-point filter through its cells drops exactly the points the strip sweep drops: a point
// goes when a point kept before it in X order, with X + d not below its X, lies within d; the
// first such point is the one it goes for.
#include "core/celdas_barrido.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace qlm;

namespace {

// The sweep as the filter command has always run it, kept as the reference. `por`, when given,
// receives for each point dropped the kept point whose scan dropped it (-1 for the others).
std::vector<char> por_franjas(const std::vector<double>& X, const std::vector<double>& Y, std::vector<char> fuera, double d,
                              std::vector<int64_t>* por = nullptr) {
    const size_t n = X.size();
    if (por) por->assign(n, -1);
    for (size_t h = 0; h < n; ++h) {
        if (fuera[h]) continue;
        const double limite = X[h] + d;
        for (size_t j = h + 1; j < n && !(limite < X[j]); ++j) {
            if (fuera[j]) continue;
            const double dy = Y[h] - Y[j], dx = X[h] - X[j];
            if (std::sqrt(dy * dy + dx * dx) <= d) {
                fuera[j] = 1;
                if (por) (*por)[j] = int64_t(h);
            }
        }
    }
    return fuera;
}

std::vector<char> por_celdas(const std::vector<double>& X, const std::vector<double>& Y, std::vector<char> fuera, double d,
                             std::vector<int64_t>* por = nullptr) {
    Celdas_Barrido f(X.data(), Y.data(), 0, X.size(), d);
    if (por) por->assign(X.size(), -1);
    for (size_t j = 0; j < X.size(); ++j) {
        if (fuera[j]) continue;
        const int64_t h = f.Cercano(j);
        if (h >= 0) fuera[j] = 1;
        else f.Guarda(j);
        if (por) (*por)[j] = h;
    }
    return fuera;
}

} // namespace

TEST(Celdas_Barrido, MismosPuntosQueElBarridoPorFranjas) {
    std::mt19937 rng(4);
    std::uniform_real_distribution<double> u(0, 1);
    for (int caso = 0; caso < 60; ++caso) {
        const double d = std::vector<double>{0.001, 0.5, 1.0, 2.5, 0.0}[size_t(caso % 5)];
        std::vector<std::pair<double, double>> p;
        const int n = 50 + int(rng() % 1500);
        for (int i = 0; i < n; ++i) {
            switch (caso % 4) {
            case 0: p.push_back({500000 + 100 * u(rng), 4400000 + 100 * u(rng)}); break;        // scattered
            case 1: p.push_back({500000 + (i % 5) * 10.0, 4400000 + (i / 5) * 0.8}); break;       // profiles of equal X
            case 2: p.push_back({double(rng() % 20), double(rng() % 20)}); break;                  // unit grid, repeats
            default: p.push_back({i * 0.6 + 1e-9 * (i % 3), i * 0.8}); break;                     // a line, steps of 1
            }
        }
        std::stable_sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<double> X, Y;
        for (auto& [x, y] : p) X.push_back(x), Y.push_back(y);
        std::vector<char> fuera(X.size(), 0);
        for (size_t k = 0; k < fuera.size(); k += 7) fuera[k] = 1; // switched off: neither kept nor dropping
        // The same points go, each for the same kept point: the first in X order within d.
        std::vector<int64_t> por_c, por_f;
        EXPECT_EQ(por_celdas(X, Y, fuera, d, &por_c), por_franjas(X, Y, fuera, d, &por_f)) << caso;
        EXPECT_EQ(por_c, por_f) << caso;
    }
}

TEST(Celdas_Barrido, PuntosSinCoordenadaNoFiltranNiSeFiltran) {
    const std::vector<double> X = {0, 0, NAN, 0.5, INFINITY}, Y = {0, NAN, 0, 0, 0};
    const std::vector<char> esperado = {0, 0, 0, 1, 0};
    EXPECT_EQ(por_celdas(X, Y, std::vector<char>(5, 0), 1.0), esperado);
}

// Points far from the rest (one vertex at 1e18, the ends of the doubles) give the cells no larger
// side: the points of a 100 m square are compared with their neighbours alone, and what is dropped
// is what the sweep drops, down to pairs exactly d apart and pairs within d among the far points.
TEST(Celdas_Barrido, PuntosLejanosNoAgrandanLasCeldas) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> u(0, 100);
    const std::vector<std::vector<std::pair<double, double>>> lejanos = {
        {{1e18, 7}},
        {{-1e18, 7}},
        {{1e18, 7}, {1e18, 7.00005}, {-1e300, -1e300}, {1.7976931348623157e308, 0}, {-1.7976931348623157e308, 3}},
        {{1e12, 5}, {1e12 + 0.0001220703125, 5}, {4e15, 1}, {4e15, 1.0001}, {-4e15, 1}, {-4e15 - 0.5, 1}},
        {{1e14, 2}, {1e14 + 0.015625, 2}, {-3.5e15, 0.00005}, {-3.5e15, -0.00005}},
    };
    for (const double d : {0.0001, 0.001, 0.05}) {
        for (const auto& l : lejanos) {
            std::vector<std::pair<double, double>> p;
            for (int i = 0; i < 4000; ++i) {
                const double x = 431000 + u(rng), y = 4582000 + u(rng);
                p.push_back({x, y});
                if (i % 40 == 0) p.push_back({x + d * 0.999, y});   // a repeat within d
                if (i % 40 == 1) p.push_back({x, y + d});           // exactly d apart
            }
            p.insert(p.end(), l.begin(), l.end());
            std::stable_sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
            std::vector<double> X, Y;
            for (auto& [x, y] : p) X.push_back(x), Y.push_back(y);
            std::vector<char> fuera(X.size(), 0);
            EXPECT_EQ(por_celdas(X, Y, fuera, d), por_franjas(X, Y, fuera, d)) << d << " " << l.front().first;
            // Each point meets a handful of kept points in its cells, not the whole square.
            Celdas_Barrido f(X.data(), Y.data(), 0, X.size(), d);
            int64_t vistos = 0;
            for (size_t j = 0; j < X.size(); ++j) {
                f.Alguno(j, [&](size_t) { return ++vistos, false; });
                f.Guarda(j);
            }
            EXPECT_LT(vistos, int64_t(X.size())) << d << " " << l.front().first;
        }
    }
}
