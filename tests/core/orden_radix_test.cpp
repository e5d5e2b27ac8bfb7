// The radix order of real keys: the order a stable sort with `<` gives, on keys with many ties,
// both signs and both zeros, huge and tiny magnitudes; keys that are not numbers go last.
#include "core/orden_radix.h"
#include "core/ordenar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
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

// The order by several threads, and the order put right from a nearby one, are the order of
// Orden_Estable: keys with ties and both zeros, keys not numbers, one key repeated, a few keys
// only (parts left empty).
TEST(Orden_Estable, PorHilosYRetocadoElMismoOrden) {
    std::mt19937 rng(21);
    struct Caso {
        const char* nombre;
        size_t n;
        std::function<double(size_t)> clave;
    };
    const std::vector<double> pocos = {0.0, -0.0, 1.5, -1.5, 7.25, NAN};
    const Caso casos[] = {
        {"ties, zeros, NaN", 50000, [&](size_t) { return pocos[rng() % pocos.size()]; }},
        {"heights", 120000, [&](size_t) { return 600.0 + double(rng() % 2000000) / 10000.0; }},
        {"all equal", 3000, [](size_t) { return 4.0; }},
        {"few", 3, [](size_t i) { return -double(i); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<double> k(c.n);
        for (size_t i = 0; i < c.n; ++i) k[i] = c.clave(i);
        const std::vector<int32_t> esperado = Orden_Estable(k);
        Orden_Memoria m;
        for (size_t hilos : {2, 3, 4}) EXPECT_EQ(Orden_Estable_Hilos(k, hilos, m), esperado) << hilos;
        // From a nearby order: the right one with neighbours swapped and a few keys moved a way.
        std::vector<int32_t> cerca = esperado;
        for (size_t j = 0; j + 1 < c.n; j += 1 + rng() % 7) std::swap(cerca[j], cerca[j + 1]);
        for (size_t v = 0; v < c.n / 100 && c.n > 60; ++v) {
            const size_t j = rng() % (c.n - 60);
            std::rotate(cerca.begin() + long(j), cerca.begin() + long(j) + 1, cerca.begin() + long(j) + 60);
        }
        for (size_t hilos : {1, 4}) {
            std::vector<int32_t> orden = cerca;
            ASSERT_TRUE(Orden_Estable_Retoca(k, orden, k.size() * 2, hilos, m)) << hilos;
            EXPECT_EQ(orden, esperado) << hilos;
        }
    }
}

// Too many moves, or a start that is no order of the positions: false, and the order as it was.
TEST(Orden_Estable, RetocarSinSalidaDejaElOrden) {
    std::vector<double> k(20000);
    for (size_t i = 0; i < k.size(); ++i) k[i] = double(i);
    Orden_Memoria m;
    std::vector<int32_t> al_reves(k.size());
    std::iota(al_reves.rbegin(), al_reves.rend(), 0);
    const std::vector<int32_t> copia = al_reves;
    EXPECT_FALSE(Orden_Estable_Retoca(k, al_reves, k.size(), 4, m));
    EXPECT_EQ(al_reves, copia);
    std::vector<int32_t> repetido(k.size());
    std::iota(repetido.begin(), repetido.end(), 0);
    repetido[7] = 3;
    const std::vector<int32_t> copia2 = repetido;
    EXPECT_FALSE(Orden_Estable_Retoca(k, repetido, k.size() * k.size(), 2, m));
    EXPECT_EQ(repetido, copia2);
    std::vector<int32_t> corto(5, 0);
    EXPECT_FALSE(Orden_Estable_Retoca(k, corto, 100, 1, m));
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
