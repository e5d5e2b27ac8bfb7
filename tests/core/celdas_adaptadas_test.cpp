// A sparse numbering hands out, for any block of lines and cells, the numbers of the cells it
// holds there, as a dense one would; and a grid's side shrinks for data that take a small part of
// their extent, but neither for an even spread nor for points that coincide.
#include "kernels/celdas_adaptadas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

using namespace qlm;

TEST(Celdas_Adaptadas, LaNumeracionDispersaDaLasCeldasDeCadaBloque) {
    std::mt19937 g(7);
    // Cells in two clusters of lines far apart, and lines with a single cell between them.
    std::set<uint64_t> celdas;
    for (int i = 0; i < 3000; ++i) celdas.insert(Numeracion_Celdas::Clave(g() % 60, g() % 80));
    for (int i = 0; i < 3000; ++i) celdas.insert(Numeracion_Celdas::Clave(100000 + g() % 60, 500000 + g() % 80));
    for (uint32_t m = 1000; m < 90000; m += 997) celdas.insert(Numeracion_Celdas::Clave(m, m % 7));
    const std::vector<uint64_t> claves(celdas.begin(), celdas.end());
    Numeracion_Celdas n;
    n.Dispersa(claves);
    ASSERT_EQ(n.Cuantas(), claves.size());
    for (size_t k = 0; k < claves.size(); ++k) {
        ASSERT_EQ(n.Numero(uint32_t(claves[k] >> 32), uint32_t(claves[k])), k);
        ASSERT_EQ(n.Linea(k), uint32_t(claves[k] >> 32));
    }
    EXPECT_EQ(n.Numero(61, 0), Numeracion_Celdas::Ninguna);
    EXPECT_EQ(n.Numero(100000, 499999), Numeracion_Celdas::Ninguna);
    // Blocks of a few cells, of whole clusters, and of every line (walked by the lines that hold
    // cells): the runs handed out are the cells within the block, each once.
    const struct {
        uint32_t m0, m1, k0, k1;
    } bloques[] = {{3, 4, 10, 12}, {0, 59, 0, 79}, {0, 200000, 0, 600000}, {50, 100010, 5, 500010}, {61, 999, 0, 9}, {99999, 100001, 500079, 500100}};
    for (const auto& b : bloques) {
        std::vector<size_t> esperados, dados;
        for (size_t k = 0; k < claves.size(); ++k) {
            const uint32_t m = uint32_t(claves[k] >> 32), c = uint32_t(claves[k]);
            if (m >= b.m0 && m <= b.m1 && c >= b.k0 && c <= b.k1) esperados.push_back(k);
        }
        n.Tramos(b.m0, b.m1, b.k0, b.k1, [&](size_t a, size_t z) {
            for (size_t k = a; k < z; ++k) dados.push_back(k);
        });
        EXPECT_EQ(dados, esperados) << b.m0 << ".." << b.m1 << " x " << b.k0 << ".." << b.k1;
    }
    // An empty numbering hands out nothing.
    Numeracion_Celdas vacia;
    vacia.Dispersa({});
    EXPECT_EQ(vacia.Numero(0, 0), Numeracion_Celdas::Ninguna);
    size_t ninguna = 0;
    vacia.Tramos(0, 10, 0, 10, [&](size_t, size_t) { ++ninguna; });
    EXPECT_EQ(ninguna, 0u);
}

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
