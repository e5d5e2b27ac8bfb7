// The radix order of real keys: the order a stable sort with `<` gives, on keys with many ties,
// both signs and both zeros, huge and tiny magnitudes; keys that are not numbers go last.
#include "core/orden_radix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace qlm;

TEST(Orden_Estable, ComoUnaOrdenacionEstable) {
    std::mt19937 rng(9);
    const std::vector<double> pocos = {0.0, -0.0, 1.5, -1.5, 1e300, -1e300, 5e-324, -5e-324, 500000.25, 500000.25};
    for (int caso = 0; caso < 20; ++caso) {
        std::vector<double> k(size_t(1 + rng() % 3000));
        for (double& x : k) {
            switch (caso % 3) {
            case 0: x = pocos[rng() % pocos.size()]; break;                       // ties and signs
            case 1: x = 500000.0 + double(rng() % 100000) / 100.0; break;          // survey coordinates
            default: x = std::ldexp(double(int32_t(rng())), int(rng() % 200) - 100); // any magnitude
            }
        }
        std::vector<int32_t> esperado(k.size());
        std::iota(esperado.begin(), esperado.end(), 0);
        std::stable_sort(esperado.begin(), esperado.end(), [&](int32_t a, int32_t b) { return k[size_t(a)] < k[size_t(b)]; });
        EXPECT_EQ(Orden_Estable(k), esperado) << caso;
    }
}

TEST(Orden_Estable, NoNumerosAlFinal) {
    const std::vector<double> k = {3, NAN, 1, -NAN, 2};
    EXPECT_EQ(Orden_Estable(k), (std::vector<int32_t>{2, 4, 0, 1, 3}));
    EXPECT_TRUE(Orden_Estable({}).empty());
}
