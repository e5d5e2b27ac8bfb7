// The radix order of real keys: the order a stable sort with `<` gives, on keys with many ties,
// both signs and both zeros, huge and tiny magnitudes; keys that are not numbers go last.
#include "core/orden_radix.h"
#include "core/ordenar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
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

// The sort key of a number is its shifted value to 15 significant digits: the quick arithmetic
// of the common range gives what the text round trip gives, ties at the half thousandth included.
TEST(Clave_Orden_Numero, IgualQueElTextoDeQuinceCifras) {
    const auto texto = [](double clave) {
        const double s = clave >= 0 ? clave + 300000000000.0 : clave + 200000000000.0;
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof(buf), s, std::chars_format::scientific, 14);
        double q = s;
        std::from_chars(buf, r.ptr, q, std::chars_format::scientific);
        return q;
    };
    std::mt19937_64 g(5);
    for (int i = 0; i < 200000; ++i) {
        double x;
        switch (i % 4) {
        case 0: x = double(int64_t(g() % 2000000000)) / 2000.0; break; // whole half-thousandths
        case 1: x = std::ldexp(double(g() >> 11), -53) * 6e11 - 1e11; break;
        case 2: x = 500000.0 + double(g() % 100000000) / 10000.0; break;
        default: x = -double(g() % 100000000000ULL) / 1000.0 + 0.0005;
        }
        ASSERT_EQ(Clave_Orden_Numero(x), texto(x)) << x;
    }
}
