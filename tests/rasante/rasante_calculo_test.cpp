// The grade line kernel: parabolic vertical curves against the closed-form parabola, their
// defaults and degenerate cases, and the station lookup by bisection against the scan in order.
#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "road/rasante_calculo.h"
#include "kernels/tramos_indice.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

using namespace qlm;

namespace {

Rasante_Entrada entrada(std::vector<double> X, std::vector<double> Z, std::vector<double> Kv, int16_t modo = 1,
                        double paso = 1) {
    Rasante_Entrada e;
    X.insert(X.begin(), 0);
    Z.insert(Z.begin(), 0);
    Kv.insert(Kv.begin(), 0);
    e.X = X;
    e.Z = Z;
    e.Kv = Kv;
    e.Modo = modo;
    e.Paso = paso;
    return e;
}

// The design elevation by the closed form, independent of the kernel: on a curve the parabola
// through its start with the incoming grade and curvature -1/Kv, elsewhere the tangent grades.
struct Rasante_Cerrada {
    std::vector<double> X, Z, Kv;          // vertices 0..n-1, Kv signed (0 = no curve)
    double cota(double x) const {
        const size_t n = X.size();
        for (size_t v = 1; v + 1 < n; ++v) {
            if (Kv[v] == 0) continue;
            const double i1 = (Z[v] - Z[v - 1]) / (X[v] - X[v - 1]), i2 = (Z[v + 1] - Z[v]) / (X[v + 1] - X[v]);
            const double L = (i1 - i2) * Kv[v], xte = X[v] - L / 2, zte = Z[v] - L * i1 / 2;
            if (x >= xte && x <= xte + L) return zte + i1 * (x - xte) - (x - xte) * (x - xte) / (2 * Kv[v]);
        }
        size_t s = 1;
        while (s + 1 < n && x > X[s]) ++s;
        return Z[s - 1] + (Z[s] - Z[s - 1]) * (x - X[s - 1]) / (X[s] - X[s - 1]);
    }
};

// The first increasing segment holding x, as the scan in vertex order finds it.
int32_t primero_lineal(const std::vector<double>& X, double x) {
    for (size_t i = 2; i < X.size(); ++i)
        if (X[i - 1] <= x && x <= X[i] && X[i - 1] != X[i]) return int32_t(i);
    return 0;
}

// The last non-vertical segment holding x, either way.
int32_t ultimo_lineal(const std::vector<double>& X, double x) {
    int32_t r = 0;
    for (size_t i = 2; i < X.size(); ++i)
        if (std::min(X[i - 1], X[i]) <= x && x <= std::max(X[i - 1], X[i]) && X[i - 1] != X[i]) r = int32_t(i);
    return r;
}

} // namespace

TEST(Rasante_Acuerdo, CrestAndSag) {
    Rasante_Densa_Puntos d;
    double valor = 2000;
    QString texto;
    Acuerdo_Parabolico(2, 1, 0, 10, 100, 12, 200, 11, valor, 1, d, texto);
    // i1 = 0.02, i2 = -0.01: L = 60, T = 30, T.E. at 70 with Z 11.4; 61 steps and the end again.
    EXPECT_EQ(valor, 2000);
    ASSERT_EQ(d.N(), 62);
    EXPECT_EQ(d.X[1], 70);
    EXPECT_NEAR(d.Z[1], 11.4, 1e-12);
    EXPECT_EQ(d.Etiquetas[1], QStringLiteral("T.E."));
    EXPECT_EQ(d.Etiquetas[61], QStringLiteral("/"));
    EXPECT_EQ(d.X[61], 130);
    EXPECT_EQ(d.X[62], 130);
    EXPECT_EQ(d.Etiquetas[62], QStringLiteral("T.S."));
    EXPECT_NEAR(d.Z[31], 11.775, 1e-12);
    ASSERT_EQ(d.Marcas.size(), 2u);
    EXPECT_EQ(d.Marcas[0].x(), 70);
    EXPECT_EQ(d.Marcas[1].x(), 130);
    EXPECT_EQ(texto, QStringLiteral(" V-2 # PK = ") + Formato_PK(100) + QStringLiteral(" # ZV = 12.000 # Kv = 2000.000") +
                         QStringLiteral("# T  = 30.000# d  = 0.300"));

    Rasante_Densa_Puntos s;
    valor = 2000;
    Acuerdo_Parabolico(2, 1, 0, 10, 100, 9, 200, 11, valor, 1, s, texto);
    EXPECT_EQ(valor, -2000);
    EXPECT_NEAR(s.Z[1], 9.3, 1e-12);
    EXPECT_NEAR(s.Z[31], 9.225, 1e-12);
}

TEST(Rasante_Acuerdo, DefaultsAndDegenerateVertices) {
    QString texto;
    // Value 0: 0.8 times the shorter run (40 m), as Kv in mode 1 and as the length in mode 2.
    Rasante_Densa_Puntos a;
    double valor = 0;
    Acuerdo_Parabolico(2, 1, 0, 10, 100, 12, 140, 11, valor, 1, a, texto);
    EXPECT_EQ(valor, 32);
    Rasante_Densa_Puntos b;
    valor = 0;
    Acuerdo_Parabolico(2, 2, 0, 10, 100, 12, 140, 11, valor, 1, b, texto);
    const double i1 = 0.02, i2 = -1.0 / 40;
    EXPECT_NEAR(valor, 32 / (i1 - i2), 1e-9);
    EXPECT_NEAR(b.X[1], 84, 1e-12);                // T = 16
    EXPECT_NEAR(b.X.back(), 116, 1e-12);

    // Equal grades: the vertex twice, "T.E." and "T.S.", Kv 0.
    Rasante_Densa_Puntos c;
    valor = 2000;
    Acuerdo_Parabolico(2, 1, 0, 10, 100, 12, 200, 14, valor, 1, c, texto);
    EXPECT_EQ(valor, 0);
    ASSERT_EQ(c.N(), 2);
    EXPECT_EQ(c.X[1], 100);
    EXPECT_EQ(c.X[2], 100);
    EXPECT_EQ(c.Etiquetas[1], QStringLiteral("T.E."));
    EXPECT_EQ(c.Etiquetas[2], QStringLiteral("T.S."));

    // A negative code is a magnitude: the same curve as its positive value.
    Rasante_Densa_Puntos n;
    valor = -2000;
    Acuerdo_Parabolico(2, 1, 0, 10, 100, 12, 200, 11, valor, 1, n, texto);
    EXPECT_EQ(valor, 2000);
    EXPECT_EQ(n.N(), 62);

    // A curve no sampling could hold is refused as an overflow.
    Rasante_Densa_Puntos g;
    valor = 1e15;
    EXPECT_THROW(Acuerdo_Parabolico(2, 1, 0, 10, 100, 12, 200, 11, valor, 1, g, texto), ErrorVB);
    // So is one short enough to sample whose heights overflow: grades near the numbers' limit.
    EXPECT_THROW(Rasante_Calcula(entrada({0, 5, 10}, {1e308, 1e308, 0}, {0, 1, 0})), ErrorVB);

    // Two vertices: the line itself, with empty labels.
    const Rasante_Calculo r = Rasante_Calcula(entrada({0, 50}, {10, 12}, {0, 0}));
    ASSERT_EQ(r.Densa.N(), 2);
    EXPECT_EQ(r.Densa.Etiquetas[1], QString());
    EXPECT_EQ(r.Densa.Etiquetas[2], QString());
    EXPECT_EQ(r.Textos[1], QStringLiteral(" V-1 # PK=") + Formato_PK(0) + QStringLiteral(" # ZV=10.000"));
}

TEST(Rasante_Acuerdo, EveryStationOnTheClosedFormParabola) {
    // Five vertical curves, crests and sags, with the step not dividing their lengths.
    const std::vector<double> X{0, 180, 420, 610, 900, 1150, 1400};
    const std::vector<double> Z{100, 106.3, 98.2, 104.9, 104.1, 92.5, 97};
    const std::vector<double> K{0, 3500, 2200, 4100, 1800, 2600, 0};
    const Rasante_Calculo r = Rasante_Calcula(entrada(X, Z, K, 1, 0.7));
    Rasante_Cerrada c{X, Z, {}};
    c.Kv.assign(r.Kv.begin() + 1, r.Kv.end());
    for (size_t v = 1; v + 1 < X.size(); ++v) EXPECT_EQ(std::fabs(c.Kv[v]), K[v]);
    EXPECT_GT(c.Kv[1], 0);                         // 100 -> 106.3 -> 98.2 rises then falls: a crest
    // Every dense point lies on the parabola or a tangent.
    for (int32_t k = 1; k <= r.Densa.N(); ++k) EXPECT_NEAR(r.Densa.Z[size_t(k)], c.cota(r.Densa.X[size_t(k)]), 1e-9) << k;
    // Every station reads the curve within the chord error of the sampling (step^2 / 8 |Kv|).
    for (double x = 0; x <= 1400; x += 0.25) {
        const double tolerancia = 0.7 * 0.7 / (8 * 1800) + 1e-9;
        EXPECT_NEAR(r.Cota(x), c.cota(x), tolerancia) << x;
    }
    // The high and low points, where the parabola turns level: x = X_TE + i1 Kv.
    for (size_t v = 1; v + 1 < X.size(); ++v) {
        const double i1 = (Z[v] - Z[v - 1]) / (X[v] - X[v - 1]);
        const double i2 = (Z[v + 1] - Z[v]) / (X[v + 1] - X[v]);
        const double L = (i1 - i2) * c.Kv[v], xte = X[v] - L / 2, xv = xte + i1 * c.Kv[v];
        if (xv <= xte || xv >= xte + L) continue;
        const double zv = Z[v] - L * i1 / 2 + i1 * i1 * c.Kv[v] / 2;
        EXPECT_NEAR(r.Cota(xv), zv, 1e-4) << v;
        // Tangents meet the curve with their own grades: the curve's slope at T.E. is i1, at T.S. i2.
        const double h = 1e-4;
        EXPECT_NEAR((c.cota(xte + h) - c.cota(xte)) / h, i1, 1e-3);
        EXPECT_NEAR((c.cota(xte + L) - c.cota(xte + L - h)) / h, i2, 1e-3);
        // The end of the curve lies on the outgoing tangent.
        EXPECT_NEAR(c.cota(xte + L), Z[v] + i2 * L / 2, 1e-9);
    }
}

TEST(Rasante_Acuerdo, LongLinesStayBoundedAndRealRoadsKeepTheirStep) {
    // A road of 300 km with a crest or a sag every kilometre (Kv 20000, grades of 2 %): 239 km of
    // curves of 800 m, sampled at exactly the half metre asked for.
    std::vector<double> X, Z, K;
    for (int v = 0; v <= 300; ++v) {
        X.push_back(1000.0 * v);
        Z.push_back(v % 2 ? 120 : 100);
        K.push_back(v == 0 || v == 300 ? 0 : 20000);
    }
    const Rasante_Calculo real = Rasante_Calcula(entrada(X, Z, K, 1, 0.5));
    ASSERT_EQ(real.Densa.N(), 2 + 299 * (1600 + 2));
    EXPECT_EQ(real.Densa.X[3] - real.Densa.X[2], 0.5);

    // A hostile grade line: one curve of 1,400 km (Kv 4.9e6) and one at a station so large that
    // a half-metre step no longer moves it. The line is held to its bound, still on the parabola,
    // and ends as it should.
    const std::vector<double> Xh{0, 700000, 1400000, 1e17, 2e17};
    const std::vector<double> Zh{100, 150000, 100000, 100010, 100000};
    const Rasante_Calculo r = Rasante_Calcula(entrada(Xh, Zh, {0, 4.9e6, 0, 5000, 0}, 1, 0.5));
    EXPECT_LE(r.Densa.N(), Rasante_Max_Puntos);
    EXPECT_GT(r.Densa.N(), Rasante_Max_Puntos / 2);
    Rasante_Cerrada c{{0, 700000, 1400000}, {100, 150000, 100000}, {0, r.Kv[2], 0}};
    for (int32_t k = 2; k <= r.Densa.N() && r.Densa.X[size_t(k)] <= 1300000; k += 997)
        EXPECT_NEAR(r.Densa.Z[size_t(k)], c.cota(r.Densa.X[size_t(k)]), 1e-6 * 150000) << k;
    EXPECT_EQ(r.Densa.X.back(), 2e17);
    EXPECT_EQ(r.Densa.Etiquetas[size_t(r.Densa.N()) - 1], QStringLiteral("T.S."));
}

// Curves longer than their runs: Kv 20,000 between grades of +2 % and -2 % needs 400 m of
// tangent where the legs are 300 m (the line built from it misses its end vertex); 15,000 just
// fits. Two curves that meet halfway each get the room the other leaves.
TEST(Rasante_Acuerdo, OverlappingCurvesAndTheKvThatFits) {
    struct Caso {
        std::vector<double> X, Z, Kv;
        std::vector<std::array<double, 3>> esperado; // vertex, Kv, Kv that fits
    };
    const std::vector<Caso> casos = {
        {{0, 0, 300, 600}, {0, 100, 106, 100}, {0, 0, 20000, 0}, {{2, 20000, 15000}}},
        {{0, 0, 300, 600}, {0, 100, 106, 100}, {0, 0, -20000, 0}, {{2, 20000, 15000}}},
        {{0, 0, 300, 600}, {0, 100, 106, 100}, {0, 0, 15000, 0}, {}},
        {{0, 0, 300, 600, 900}, {0, 100, 106, 100, 106}, {0, 0, 10000, 10000, 0}, {{2, 10000, 5000}, {3, 10000, 5000}}},
        {{0, 0, 300, 600}, {0, 100, 103, 106}, {0, 0, 50000, 0}, {}}, // equal grades: no curve
    };
    for (const Caso& c : casos) {
        const std::vector<Acuerdo_Solapado> r = Acuerdos_Solapados(c.X, c.Z, c.Kv);
        ASSERT_EQ(r.size(), c.esperado.size());
        for (size_t k = 0; k < r.size(); ++k) {
            EXPECT_EQ(r[k].Vertice, int32_t(c.esperado[k][0]));
            EXPECT_DOUBLE_EQ(r[k].Kv, c.esperado[k][1]);
            EXPECT_NEAR(r[k].Kv_Cabe, c.esperado[k][2], 1e-6);
        }
    }
    // The fitted Kv brings the line back through its end vertex.
    Rasante_Entrada e;
    e.X = {0, 0, 300, 600}, e.Z = {0, 100, 106, 100}, e.Kv = {0, 0, 15000, 0};
    const Rasante_Calculo d = Rasante_Calcula(e);
    EXPECT_NEAR(d.Densa.X[size_t(d.Densa.N() - 1)], 600, 1e-9);
    EXPECT_TRUE(d.Solapes.empty());
    // The computation names its overlaps with the stations the curve runs between (400 m either
    // side of the vertex at 300), given by Kv or by length (800 m).
    for (const int16_t modo : {int16_t(1), int16_t(2)}) {
        e.Kv = {0, 0, modo == 1 ? 20000.0 : 800.0, 0};
        e.Modo = modo;
        const Rasante_Calculo s = Rasante_Calcula(e);
        ASSERT_EQ(s.Solapes.size(), 1u) << modo;
        const Acuerdo_Solapado& a = s.Solapes[0];
        EXPECT_EQ(a.Vertice, 2);
        EXPECT_DOUBLE_EQ(a.PK, 300);
        EXPECT_NEAR(a.PK_Inicio, -100, 1e-9);
        EXPECT_NEAR(a.PK_Fin, 700, 1e-9);
        EXPECT_NEAR(a.Kv, 20000, 1e-9);
        EXPECT_NEAR(a.Kv_Cabe, 15000, 1e-6);
    }
}

TEST(Rasante_Indice, BisectionAnswersAsTheScanInOrder) {
    std::mt19937 g(7);
    std::uniform_real_distribution<double> paso(-3, 10);
    std::uniform_int_distribution<int> repite(0, 6);
    for (int caso = 0; caso < 200; ++caso) {
        // Lines that go back and forth, with repeated stations (zero-length segments).
        std::vector<double> X{0, 0};
        for (int i = 0; i < 40; ++i) X.push_back(repite(g) == 0 ? X.back() : std::round(X.back() + paso(g)));
        const Tramos_Indice indice(X);
        for (double x = -5; x <= X.back() + 5; x += 0.5) {
            ASSERT_EQ(indice.Primero_Creciente(x), primero_lineal(X, x)) << caso << " " << x;
            ASSERT_EQ(indice.Ultimo_No_Vertical(x), ultimo_lineal(X, x)) << caso << " " << x;
        }
    }
}

TEST(Rasante_Indice, LookupAtAndBeyondTheEnds) {
    // Overlapping tangents make stations go back: the first segment in order answers.
    const std::vector<double> X{0, 0, 10, 10, 20, 15, 30}, Z{0, 1, 3, 5, 7, 9, 4};
    const Tramos_Indice indice(X);
    Abscisa_Caso caso;
    EXPECT_NEAR(Densa_Cota(X, Z, indice, 5, caso), 2, 1e-12);
    EXPECT_EQ(caso, Abscisa_Caso::Tramo);
    // On a repeated station: the segment ending there.
    EXPECT_NEAR(Densa_Cota(X, Z, indice, 10, caso), 3, 1e-12);
    EXPECT_NEAR(Densa_Cota(X, Z, indice, 17, caso), 5 + 2 * 0.7, 1e-12);
    // Before the first station along the first segment, after it along the last.
    EXPECT_NEAR(Densa_Cota(X, Z, indice, -10, caso), -1, 1e-12);
    EXPECT_EQ(caso, Abscisa_Caso::Extiende_Inicio);
    EXPECT_NEAR(Densa_Cota(X, Z, indice, 40, caso), 4 - 5.0 / 15 * 10, 1e-12);
    EXPECT_EQ(caso, Abscisa_Caso::Extiende_Final);
    // A first segment of no length cannot be extended.
    const std::vector<double> X2{0, 5, 5, 9}, Z2{0, 1, 2, 3};
    EXPECT_EQ(Densa_Cota(X2, Z2, Tramos_Indice(X2), 1, caso), 0);
    EXPECT_EQ(caso, Abscisa_Caso::Ninguno);
}
