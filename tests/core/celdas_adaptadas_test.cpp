// A grid's side shrinks for data that take a small part of their extent, but neither for an even
// spread nor for points that coincide.
#include "kernels/celdas_adaptadas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace qlm;

TEST(Celdas_Adaptadas, ElLadoSeAjustaDondeEstanLosDatos) {
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, 1);
    // 20,000 points over 4 km2: the side from the count, about two points a cell.
    const auto lado = [](double area, size_t n) { return std::sqrt(area * 2 / double(n)); };
    std::vector<double> x, y;
    for (int i = 0; i < 20000; ++i) x.push_back(2000 * u(g)), y.push_back(2000 * u(g));
    const double l0 = lado(4e6, x.size());
    EXPECT_EQ(Lado_Adaptado(x, y, 1, 0, 0, l0, 1e-3, 2), l0);
    // The same points with a tenth of them moved 300 km east: the side from the whole extent is
    // far too large, and comes back to the compact one within a factor of two.
    for (size_t i = 0; i < x.size(); i += 10) x[i] += 300000;
    const double l1 = lado(302000.0 * 2000, x.size());
    const double adaptado = Lado_Adaptado(x, y, 1, 0, 0, l1, 1e-3, 2);
    EXPECT_LT(adaptado, 2 * l0);
    EXPECT_GT(adaptado, l0 / 4);
    // 5,000 points at one place beside an even spread: no side parts them, so none is sought.
    std::vector<double> cx(x.begin(), x.begin() + 5000), cy(y.begin(), y.begin() + 5000);
    for (int i = 0; i < 5000; ++i) cx.push_back(1000), cy.push_back(1000);
    const double lc = lado(4e6, 5000);
    for (size_t i = 0; i < 5000; ++i) cx[i] = 2000 * u(g), cy[i] = 2000 * u(g);
    EXPECT_EQ(Lado_Adaptado(cx, cy, 1, 0, 0, lc, 1e-3, 2), lc);
}
