// The superelevation diagram of an axis: both sides on the stations of the singular points and
// their run-outs, the slopes read back at any station with the side of the curve that governs
// it, and curves too close for their run-outs: a short arc without clothoids, same-way curves held
// at full superelevation, reverse curves turning level where the curvature changes sign.
#include "kernels/eje_calculo.h"
#include "road/peralte_calculo.h"
#include "road/peralte_diagrama.h"
#include "rasante/obra_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The main points of the axis through these vertices with these codes, as the axis computes them
// from the chainage `origen`.
Puntos_PK principales_de(const std::vector<std::array<double, 2>>& v, const std::vector<QString>& codigos, double origen = 0) {
    Eje_Entrada e;
    for (size_t i = 0; i < v.size(); ++i)
        e.Vertices.push_back(Eje_Vertice{v[i][0], v[i][1], int32_t(i + 1), i < codigos.size() ? codigos[i] : QString()});
    e.Ajustes.Etiq_Vert = e.Ajustes.Etiq_Esp = QStringLiteral("0");
    e.Ajustes.PK_Origen = origen;
    const Eje_Resultado r = Eje_Calcula(e);
    EXPECT_TRUE(r.Errores.isEmpty());
    Puntos_PK p;
    for (int32_t i = 1; i <= r.Rotuladas.N; ++i) p.Anade(r.Rotuladas.PK[i], r.Rotuladas.Etiqueta[i]);
    return p;
}

// What every diagram keeps, read every centimetre from the first main point to the last: its
// stations never run back, no side changes by more than `ritmo` percent a metre, no side goes
// beyond the full superelevation, and no part of a curve (from its first main point to its last)
// slopes against its turn, its outer side below level or its inner side above it.
void sin_saltos(const Puntos_PK& m, const Peralte_Diagrama_Datos& d, double ritmo) {
    for (int32_t i = 2; i <= d.N; ++i) {
        EXPECT_LE(d.PK_Izq[size_t(i - 1)], d.PK_Izq[size_t(i)]) << i;
        EXPECT_EQ(d.PK_Izq[size_t(i)], d.PK_Dch[size_t(i)]) << i;
    }
    std::vector<Peralte_Curva> curvas;
    Ptos_Singulares_Calcula(m, Transicion_Sin_Clotoides, &curvas);
    double izq0 = 0, dch0 = 0, salto = 0, donde = 0, contra = 0, contra_en = 0, alzada = 0, alzada_en = 0;
    for (int32_t cm = int32_t(std::ceil(m.PK[1] * 100)); cm <= int32_t(m.PK.back() * 100); ++cm) {
        const double pk = cm / 100.0;
        double izq = 99, dch = 99;
        d.En_PK(pk, izq, dch);
        ASSERT_LE(std::fabs(izq), 8 + 1e-12) << pk;
        ASSERT_LE(std::fabs(dch), 8 + 1e-12) << pk;
        const double paso = std::max(std::fabs(izq - izq0), std::fabs(dch - dch0));
        if (cm > m.PK[1] * 100 && paso > salto) salto = paso, donde = pk;
        izq0 = izq, dch0 = dch;
        for (const Peralte_Curva& c : curvas) {
            if (!(c.Inicio <= pk && pk <= c.Fin)) continue;
            const double exterior = c.Izquierda ? dch : izq, interior = c.Izquierda ? izq : dch;
            if (exterior < contra) contra = exterior, contra_en = pk;
            if (interior > alzada) alzada = interior, alzada_en = pk;
        }
    }
    EXPECT_LE(salto, ritmo * 0.01 + 1e-9) << "at " << donde;
    EXPECT_GE(contra, -1e-12) << "against the turn at " << contra_en;
    EXPECT_LE(alzada, 1e-12) << "inner side raised at " << alzada_en;
}

struct Valor {
    double pk, izq, dch;
};

void valores(const Peralte_Diagrama_Datos& d, const std::vector<Valor>& v) {
    for (const Valor& c : v) {
        double izq = 99, dch = 99;
        d.En_PK(c.pk, izq, dch);
        EXPECT_NEAR(izq, c.izq, 1e-9) << c.pk;
        EXPECT_NEAR(dch, c.dch, 1e-9) << c.pk;
    }
}

// The singular points a diagram says it uses, held against the diagram itself: in station order
// between the ends of the axis, each a station of the diagram; at each curve's Ent and Sal its
// outer side level and its inner side not raised; its R.E the first station where a side reaches
// the greatest superelevation it has between its Ent and Sal, its R.S the last. Returns the
// labels' initials ("E R S L" for Ent, R.E, R.S, Sal) so that a case can say what it lists.
QString singulares_como_el_diagrama(const Peralte_Diagrama_Datos& d, double inicio, double fin) {
    const Puntos_PK& s = d.Singulares;
    EXPECT_GE(s.N(), 2);
    if (s.N() < 2) return {};
    EXPECT_EQ(s.PK[1], inicio);
    EXPECT_EQ(s.PK.back(), fin);
    QString letras;
    auto estacion = [&](double x) {
        return std::any_of(d.PK_Izq.begin() + 1, d.PK_Izq.end(), [&](double p) { return std::fabs(p - x) < 1e-9; });
    };
    // Outer and inner side of a curve at x, measured towards its turn.
    auto lados = [&](bool izquierda, double x, double& exterior, double& interior) {
        double izq = 99, dch = 99;
        d.En_PK(x, izq, dch);
        exterior = izquierda ? dch : izq;
        interior = -(izquierda ? izq : dch);
    };
    for (int32_t i = 2; i <= s.N(); ++i) EXPECT_LE(s.PK[size_t(i - 1)], s.PK[size_t(i)]) << i;
    for (int32_t i = 2; i < s.N(); ++i) {
        const QString& e = s.Etiqueta[size_t(i)];
        EXPECT_TRUE(estacion(s.PK[size_t(i)])) << s.PK[size_t(i)] << " " << e.toStdString();
        letras += e.startsWith(QLatin1String("Ent")) ? u'E' : e.startsWith(QLatin1String("R.E")) ? u'R'
                : e.startsWith(QLatin1String("R.S")) ? u'S' : e.startsWith(QLatin1String("Sal")) ? u'L' : u'?';
        if (!e.startsWith(QLatin1String("Ent"))) continue;
        // One curve: Ent, R.E and, unless the axis ends first, R.S and Sal.
        const bool izquierda = e.contains(QLatin1String("-Izq "));
        const bool salida = i + 3 < s.N() && s.Etiqueta[size_t(i + 3)].startsWith(QLatin1String("Sal"));
        const double ent = s.PK[size_t(i)], sal = salida ? s.PK[size_t(i + 3)] : fin;
        for (const double x : salida ? std::vector<double>{ent, sal} : std::vector<double>{ent}) {
            double ex = 0, in = 0;
            lados(izquierda, x, ex, in);
            EXPECT_NEAR(ex, 0, 1e-9) << "outer side at " << x;
            EXPECT_GE(in, -1e-9) << "inner side at " << x;
        }
        std::vector<double> x{ent, sal};
        for (const double p : d.PK_Izq)
            if (p > ent && p < sal) x.push_back(p);
        std::sort(x.begin(), x.end());
        double cima_ex = -99, cima_in = -99;
        for (const double p : x) {
            double ex = 0, in = 0;
            lados(izquierda, p, ex, in);
            cima_ex = std::max(cima_ex, ex), cima_in = std::max(cima_in, in);
        }
        double primera = sal, ultima = ent;
        for (const double p : x) {
            double ex = 0, in = 0;
            lados(izquierda, p, ex, in);
            if (ex > cima_ex - 1e-9 || in > cima_in - 1e-9) primera = std::min(primera, p), ultima = std::max(ultima, p);
        }
        EXPECT_NEAR(s.PK[size_t(i + 1)], primera, 1e-9) << "R.E of the curve from " << ent;
        if (salida) EXPECT_NEAR(s.PK[size_t(i + 2)], ultima, 1e-9) << "R.S of the curve from " << ent;
    }
    return letras;
}


} // namespace

TEST(Peralte_Diagrama, BothSidesAndTheValueAtAStation) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    // A left curve with clothoids: T.E. at 100, the arc from 160 to 260, T.S. at 320.
    const Puntos_PK m = Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {160, "R.E."}, {260, "R.S."}, {320, "T.S. IZDA."}, {500, "FINAL"}});
    const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(m, a, 4);
    // Run-outs of 60 x 2 / 8 = 15 m before Ent and after Sal.
    EXPECT_EQ(d.PK_Izq, (std::vector<double>{0, 0, 85, 100, 160, 260, 320, 335, 500}));
    EXPECT_EQ(d.Izq, (std::vector<double>{0, -2, -2, -2, -8, -8, -2, -2, -2}));
    EXPECT_EQ(d.PK_Dch, d.PK_Izq);
    EXPECT_EQ(d.Dch, (std::vector<double>{0, -2, -2, 0, 8, 8, 0, -2, -2}));
    EXPECT_EQ(d.N, 8);

    // Read back, with the side of the curve over it and its run-outs (5: the caller's value).
    struct Caso {
        double pk, izq, dch;
        int16_t lado;
    };
    for (const Caso& c : std::vector<Caso>{{130, -5, 4, -1}, {92.5, -2, -1, -1}, {84.9, -2, -2, 5}, {100, -2, 0, -1}, {290, -5, 4, -1},
                                           {320, -2, 0, -1}, {335, -2, -2, -1}, {50, -2, -2, 5}, {600, 7, 7, 5}, {-1, 7, 7, 5}}) {
        double i = 7, dc = 7;
        int16_t lado = 5;
        d.En_PK(c.pk, lado, i, dc);
        EXPECT_NEAR(i, c.izq, 1e-12) << c.pk;
        EXPECT_NEAR(dc, c.dch, 1e-12) << c.pk;
        EXPECT_EQ(lado, c.lado) << c.pk;
    }
    // A right curve gives its side.
    const Peralte_Diagrama_Datos r = Peralte_Diagrama_Calcula(
        Puntos_Rotulados({{0, ""}, {100, "T.E. DCHA."}, {160, "R.E."}, {260, "R.S."}, {320, "T.S. DCHA."}, {500, "FINAL"}}), a, 4);
    int16_t lado = 5;
    double i = 7, dc = 7;
    r.En_PK(139, lado, i, dc);
    EXPECT_EQ(lado, 0);
    EXPECT_NEAR(i, 5.2, 1e-12);
    EXPECT_NEAR(dc, -5.9, 1e-12);

    // An axis of one straight has no diagram: the caller's values stay.
    const Peralte_Diagrama_Datos recta = Peralte_Diagrama_Calcula(m, a, 2);
    i = 7, dc = 7;
    recta.En_PK(130, i, dc);
    EXPECT_EQ(recta.N, 0);
    EXPECT_EQ(i, 7);
}

// Two curves with 60 m clothoids (run-outs of 15 m), the second starting `hueco` metres after the
// first ends: the first's run-out ends at 335, the second's starts at 305 + hueco. Where they
// overlap, curves turning the same way hold the full superelevation from the first R.S (260) to
// the second R.E; reverse curves turn level at the middle of the straight between them, each side
// at 8 % in 60 m. Elsewhere the diagram is the one of each curve alone.
TEST(Peralte_Diagrama, CurvesWhoseRunOutsOverlap) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    struct Caso {
        double hueco;
        bool reversa;
        std::vector<double> pk, izq, dch;   // the diagram, points 1..N
    };
    const std::vector<Caso> casos = {
        {100, true,
         {0, 85, 100, 160, 260, 320, 335, 405, 420, 480, 580, 640, 655, 800},
         {-2, -2, -2, -8, -8, -2, -2, -2, 0, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, 0, -2, -2, -2, -8, -8, -2, -2, -2}},
        // Run-outs that touch, or miss each other by a millimetre: each curve as alone.
        {30, true,
         {0, 85, 100, 160, 260, 320, 335, 350, 410, 510, 570, 585, 800},
         {-2, -2, -2, -8, -8, -2, -2, 0, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, 0, -2, -2, -8, -8, -2, -2, -2}},
        {30.001, true,
         {0, 85, 100, 160, 260, 320, 335, 335.001, 350.001, 410.001, 510.001, 570.001, 585.001, 800},
         {-2, -2, -2, -8, -8, -2, -2, -2, 0, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, 0, -2, -2, -2, -8, -8, -2, -2, -2}},
        // Overlapping by a millimetre: level at 334.9995, full superelevation 60 m either side.
        {29.999, true,
         {0, 85, 100, 160, 260, 274.9995, 334.9995, 394.9995, 409.999, 509.999, 569.999, 584.999, 800},
         {-2, -2, -2, -8, -8, -8, 0, 8, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, 8, 0, -8, -8, -8, -2, -2, -2}},
        // An S-curve whose clothoids meet: level at their common point, as a straight line from
        // one R.S to the next R.E would have it.
        {0, true,
         {0, 85, 100, 160, 260, 320, 380, 480, 540, 555, 800},
         {-2, -2, -2, -8, -8, 0, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, 0, -8, -8, -2, -2, -2}},
        // Two left curves back to back: the full superelevation is held between them.
        {0, false,
         {0, 85, 100, 160, 260, 380, 480, 540, 555, 800},
         {-2, -2, -2, -8, -8, -8, -8, -2, -2, -2},
         {-2, -2, 0, 8, 8, 8, 8, 0, -2, -2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "gap " << c.hueco << (c.reversa ? " reverse" : " same way"));
        const double b = 320 + c.hueco;
        const char* te = c.reversa ? "T.E. DCHA." : "T.E. IZDA.";
        const char* ts = c.reversa ? "T.S. DCHA." : "T.S. IZDA.";
        const Puntos_PK m = Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {160, "R.E."}, {260, "R.S."}, {320, "T.S. IZDA."},
                                    {b, te}, {b + 60, "R.E."}, {b + 160, "R.S."}, {b + 220, ts}, {800, "FINAL"}});
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(m, a, 6);
        EXPECT_EQ(d.N, int32_t(c.pk.size()));
        for (int32_t i = 1; i <= std::min(d.N, int32_t(c.pk.size())); ++i) {
            EXPECT_NEAR(d.PK_Izq[size_t(i)], c.pk[size_t(i - 1)], 1e-9) << i;
            EXPECT_NEAR(d.Izq[size_t(i)], c.izq[size_t(i - 1)], 1e-9) << i;
            EXPECT_NEAR(d.Dch[size_t(i)], c.dch[size_t(i - 1)], 1e-9) << i;
        }
        if (c.hueco < 30) {
            ASSERT_EQ(d.Solapes.size(), 1u);
            const Peralte_Solape& o = d.Solapes[0];
            EXPECT_NEAR(o.Desde, 305 + c.hueco, 1e-9);
            EXPECT_NEAR(o.Hasta, 335, 1e-9);
            EXPECT_EQ(o.Reversa, c.reversa);
            const double nulo = (320 + b) / 2;
            EXPECT_NEAR(o.Giro_Desde, c.reversa ? nulo - 60 : 260, 1e-9);
            EXPECT_NEAR(o.Giro_Hasta, c.reversa ? nulo + 60 : b + 60, 1e-9);
            EXPECT_NEAR(o.Nulo, c.reversa ? nulo : 0, 1e-9);
        } else {
            EXPECT_TRUE(d.Solapes.empty());
        }
        sin_saltos(m, d, 8.0 / 60);
        // The singular points it lists: each curve's four, or the two curves' as one.
        EXPECT_EQ(singulares_como_el_diagrama(d, 0, 800),
                  c.hueco == 0 && !c.reversa ? QStringLiteral("ERSL") : QStringLiteral("ERSLERSL"));
        // The notice of curves too close: where their run-outs overlap and what the diagram does.
        if (c.hueco == 0)
            EXPECT_EQ(Peralte_Solapes_Texto(d.Solapes),
                      QStringLiteral("Estas curvas están demasiado próximas para sus transiciones de peralte, que se "
                                     "solapan: el peralte pasa de una curva a la siguiente sin volver al bombeo\r\n PK "
                                     "0+305 a PK 0+335  ->  ") +
                          (c.reversa ? QStringLiteral("peralte nulo en PK 0+320, girando de PK 0+260 a PK 0+380")
                                     : QStringLiteral("peralte lineal de PK 0+260 a PK 0+380")));
    }
    EXPECT_TRUE(Peralte_Solapes_Texto({}).isEmpty());
    // Within a screenful: 15 stretches are named after the heading; of 16, the first 14 and a
    // count of the other two.
    for (const size_t n : {15u, 16u}) {
        std::vector<Peralte_Solape> s;
        for (size_t i = 0; i < n; ++i) s.push_back({100.0 * i, 100.0 * i + 30, 100.0 * i, 100.0 * i + 30, false, 0});
        const QStringList lineas = Peralte_Solapes_Texto(s).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lineas.size(), 16) << n;
        EXPECT_EQ(lineas.back(), n == 15 ? QStringLiteral(" PK 1+400 a PK 1+430  ->  peralte lineal de PK 1+400 a PK 1+430")
                                         : QStringLiteral(" … y 2 tramos más, hasta PK 1+530"));
    }
}

// An arc without clothoids shorter than its two transitions (21 m inside each end): the
// superelevation rises from the Ent point as far as the two transitions cross, halfway along the
// arc, and falls from there to the Sal point, both sides, never faster than the transition (8 %
// in 30 m). Arcs of 42 m and more keep their full superelevation from R.E to R.S.
TEST(Peralte_Diagrama, ShortArcWithoutClothoidsHasNoStep) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    struct Caso {
        double inicio, largo;
    };
    // Far along the axis the way in and the way out of each side cross at stations a rounding
    // apart: the arc of a road 6 km long, as its axis computes it.
    const double te = 6046.5228880658815, ts = 6063.0004985185378;
    for (const Caso& c : std::vector<Caso>{{100, 20}, {100, 30}, {100, 41.99}, {100, 42}, {100, 42.01}, {100, 60}, {te, ts - te}}) {
        SCOPED_TRACE(testing::Message() << "arc " << c.largo << " m at " << c.inicio);
        const Puntos_PK m = Puntos_Rotulados({{0, ""}, {c.inicio, "T.E. IZDA."}, {c.inicio + c.largo, "T.S. IZDA."}, {c.inicio + 300, "FINAL"}});
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(m, a, 4);
        sin_saltos(m, d, 8.0 / 30);
        double cima = 0;
        for (int32_t cm = 0; cm <= 10000; ++cm) {
            double izq = 99, dch = 99;
            d.En_PK(c.inicio - 20 + cm / 100.0, izq, dch);
            cima = std::max(cima, dch);
        }
        if (c.largo >= 42) {
            EXPECT_NEAR(cima, 8, 1e-9);
        } else {
            // The transitions cross at the middle of the arc, (largo / 2 + 9) m from the Ent point.
            double izq = 0, dch = 0;
            d.En_PK(c.inicio + c.largo / 2, izq, dch);
            EXPECT_NEAR(dch, 8 * (c.largo / 2 + 9) / 30, 1e-9);
            EXPECT_NEAR(izq, -2 - 6 * (c.largo / 2 + 9) / 30, 1e-9);
            EXPECT_LE(cima, dch + 1e-9);
            EXPECT_GE(cima, dch - 8.0 / 30 * 0.01);
        }
    }
}

// A 30 m arc without clothoids whose run-out overlaps the next curve's: its R.S (21 m before its
// end) comes before its R.E (21 m after its start). Joined to a curve turning the same way it
// rises at its transition's rate to the full superelevation at its R.E and holds it on; joined
// to a reverse curve it rises until it meets the way down to level between the curves. The road
// of a 30 m arc (R 100) followed by a curve of R 150 with 40 m clothoids, and such an arc followed
// by a 100 m arc the same way and the other way, 20 m on.
TEST(Peralte_Diagrama, ShortArcFirstOfJoinedCurvesHasNoStep) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    const Puntos_PK via = principales_de({{452000, 4478000}, {452150, 4478000}, {452234.5037, 4478026.1400}, {452385.1663, 4478162.6986}},
                                         {{}, QStringLiteral("R=100 L=0"), QStringLiteral("R=150 L=40"), {}});
    ASSERT_EQ(via.N(), 8);
    EXPECT_NEAR(via.PK[3] - via.PK[2], 30, 0.01);
    const double re = via.PK[2] + 21;
    struct Caso {
        const char* que;
        Puntos_PK m;
        bool reversa;
        std::vector<Valor> v;
    };
    const std::vector<Caso> casos = {
        {"30 m arc, then a curve with clothoids", via, false,
         {{re, -8, 8}, {via.PK[5], -8, 8}, {via.PK[2] + 9, -2 - 6 * 18 / 30.0, 8 * 18 / 30.0}}},
        {"30 m arc, then a same-way arc",
         Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {130, "T.S. IZDA."}, {150, "T.E. IZDA."}, {250, "T.S. IZDA."}, {400, "FINAL"}}),
         false, {{121, -8, 8}, {140, -8, 8}, {171, -8, 8}}},
        // Level at 140, the arc's way down 8 % in 30 m from there: it meets the way up (from level
        // at 91, 8 % in 30 m on the outer side) at 115.5.
        {"30 m arc, then a reverse arc",
         Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {130, "T.S. IZDA."}, {150, "T.E. DCHA."}, {250, "T.S. DCHA."}, {400, "FINAL"}}),
         true, {{115.5, -8 * 24.5 / 30, 8 * 24.5 / 30}, {130, -8 / 3.0, 8 / 3.0}, {140, 0, 0}, {170, 8, -8}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(c.m, a, 5);
        ASSERT_EQ(d.Solapes.size(), 1u);
        EXPECT_EQ(d.Solapes[0].Reversa, c.reversa);
        sin_saltos(c.m, d, 8.0 / 30);
        valores(d, c.v);
    }
}

// Reverse curves joined turn level where the curvature changes sign, each side at its own curve's
// rate: curves of R 150 with clothoids of 30 and 60 m meeting at 753.75 (8 % in 30 m before, in
// 60 m after); two 30 m arcs without clothoids 12 m apart (level at 136, 8 % in 30 m either side,
// the first arc's end at +1.6 % on its outer side); and equal clothoids meeting (level at their
// common point, on the straight line from one R.S to the next R.E).
TEST(Peralte_Diagrama, ReverseCurvesTurnLevelWhereTheCurvatureChangesSign) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    struct Caso {
        const char* que;
        Puntos_PK m;
        double nulo, ritmo;
        std::vector<Valor> v;
    };
    const std::vector<Caso> casos = {
        {"clothoids of 30 and 60 m",
         Puntos_Rotulados({{0, ""}, {663.75, "T.E. IZDA."}, {693.75, "R.E."}, {723.75, "R.S."}, {753.75, "T.S. IZDA."},
                 {753.75, "T.E. DCHA."}, {813.75, "R.E."}, {853.75, "R.S."}, {913.75, "T.S. DCHA."}, {1100, "FINAL"}}),
         753.75, 8.0 / 30, {{723.75, -8, 8}, {738.75, -4, 4}, {768.75, 2, -2}, {783.75, 4, -4}, {813.75, 8, -8}}},
        {"two 30 m arcs 12 m apart",
         Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {130, "T.S. IZDA."}, {142, "T.E. DCHA."}, {172, "T.S. DCHA."}, {400, "FINAL"}}),
         136, 8.0 / 9, {{121, -4, 4}, {130, -1.6, 1.6}, {142, 1.6, -1.6}, {151, 4, -4}, {166, 8, -8}}},
        {"equal clothoids",
         Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {160, "R.E."}, {260, "R.S."}, {320, "T.S. IZDA."}, {320, "T.E. DCHA."},
                 {380, "R.E."}, {480, "R.S."}, {540, "T.S. DCHA."}, {800, "FINAL"}}),
         320, 8.0 / 60, {{260, -8, 8}, {290, -4, 4}, {350, 4, -4}, {380, 8, -8}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(c.m, a, 5);
        ASSERT_EQ(d.Solapes.size(), 1u);
        EXPECT_TRUE(d.Solapes[0].Reversa);
        EXPECT_NEAR(d.Solapes[0].Nulo, c.nulo, 1e-9);
        // Level at that point, both sides, and nowhere else between the two curves' full
        // superelevation.
        valores(d, {{c.nulo, 0, 0}});
        for (int32_t cm = int32_t(d.Solapes[0].Giro_Desde * 100); cm <= int32_t(d.Solapes[0].Giro_Hasta * 100); ++cm) {
            double izq = 99, dch = 99;
            d.En_PK(cm / 100.0, izq, dch);
            if (std::fabs(cm / 100.0 - c.nulo) > 0.011) EXPECT_GT(std::fabs(izq) + std::fabs(dch), 1e-6) << cm;
        }
        sin_saltos(c.m, d, c.ritmo);
        valores(d, c.v);
    }
}

// A curve that begins at the start of the axis or ends at its end, the tangent taking the whole
// first or last straight (an arc of R 100 turning 90 degrees from a leg of 100 m, or a curve with
// clothoids whose leg is cut to its tangent): the curve is superelevated in full along its arc,
// its sides turn no faster than its transitions, and no part of it slopes against its turn. An
// arc the axis ends in with no room for its way out holds its superelevation to the end.
TEST(Peralte_Diagrama, CurveAtAnEndOfTheAxis) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    // The leg before (or after) the curve cut to its tangent: the first vertex moved to the
    // curve's T.E., or the last to its T.S.
    auto al_extremo = [](const QString& curva, bool inicio) {
        std::vector<std::array<double, 2>> v = {{0, 0}, {300, 0}, {300, 300}};
        const Puntos_PK m = principales_de(v, {{}, curva, {}});
        const double tangente = 300 - (inicio ? m.PK[2] : m.PK.back() - m.PK[m.N() - 1]);
        if (inicio) v[0] = {300 - tangente, 0};
        else v[2] = {300, tangente};
        return principales_de(v, {{}, curva, {}});
    };
    const double cuarto = 50 * std::numbers::pi;   // the arc of R 100 turning 90 degrees
    struct Caso {
        const char* que;
        Puntos_PK m;
        double ritmo;                       // the quickest turn, % a metre
        std::vector<Valor> v;
    };
    // Left turns: the outer side the right one.
    const std::vector<Caso> casos = {
        // No room before the arc: full superelevation from its start, taken out in 9 m after its end.
        {"arc from the start", al_extremo(QStringLiteral("R=100 L=0"), true), 8.0 / 9, {{0, -8, 8}, {cuarto, -8, 8}}},
        {"arc to the end", al_extremo(QStringLiteral("R=100 L=0"), false), 8.0 / 21, {{280, -8, 8}}},
        {"clothoids from the start", al_extremo(QStringLiteral("R=100 L=40"), true), 8.0 / 40, {{80, -8, 8}}},
        {"clothoids to the end", al_extremo(QStringLiteral("R=100 L=40"), false), 8.0 / 40, {{280, -8, 8}}},
        {"an arc the whole axis", principales_de({{0, 0}, {100, 0}, {100, 100}}, {{}, QStringLiteral("R=100 L=0"), {}}), 0,
         {{0, -8, 8}, {cuarto, -8, 8}}},
        {"an arc whose T.S. is the last point",
         Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}}), 8.0 / 30, {{150, -8, 8}, {200, -8, 8}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(c.m, a, 3);
        sin_saltos(c.m, d, c.ritmo);
        valores(d, c.v);
    }
}

// The same curves at the ends of the axis, and two reverse curves that meet between them, on an
// axis whose chainage starts at 1000 or 123.456: the station where a curve begins the axis holds
// that curve's start as well, and the superelevation is the one of the axis started at 0, moved
// along by the origin, at every centimetre.
TEST(Peralte_Diagrama, TheChainageOriginMovesItAlong) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    struct Caso {
        const char* que;
        std::vector<std::array<double, 2>> v;
        std::vector<QString> codigos;
    };
    // The tangents of an arc of R 100 and of a curve of R 150 with 40 m clothoids, each turning
    // 90 degrees.
    auto tangente = [](const QString& curva) { return 300 - principales_de({{0, 0}, {300, 0}, {300, 300}}, {{}, curva, {}}).PK[2]; };
    const QString arco = QStringLiteral("R=100 L=0"), clotoides = QStringLiteral("R=150 L=40");
    const double ta = tangente(arco), tc = tangente(clotoides);
    const std::vector<Caso> casos = {
        {"an arc from the start, then clothoids meeting it", {{300 - ta, 0}, {300, 0}, {300, ta + tc}, {500, ta + tc}}, {{}, arco, clotoides, {}}},
        {"clothoids from the start, then an arc to the end", {{300 - tc, 0}, {300, 0}, {300, tc + 300}, {300 - ta, tc + 300}},
         {{}, clotoides, arco, {}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Puntos_PK m0 = principales_de(c.v, c.codigos);
        ASSERT_EQ(std::count_if(m0.Etiqueta.begin(), m0.Etiqueta.end(), [](const QString& e) { return e.contains(QLatin1String("T.E.")); }), 2);
        const Peralte_Diagrama_Datos d0 = Peralte_Diagrama_Calcula(m0, a, int32_t(c.v.size()));
        sin_saltos(m0, d0, 8.0 / 9);
        for (const double origen : {1000.0, 123.456}) {
            SCOPED_TRACE(testing::Message() << "origin " << origen);
            const Puntos_PK m = principales_de(c.v, c.codigos, origen);
            const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(m, a, int32_t(c.v.size()));
            double peor = 0, donde = 0;
            for (int32_t cm = 0; cm <= int32_t(m0.PK.back() * 100); ++cm) {
                double izq0 = 99, dch0 = 99, izq = 99, dch = 99;
                d0.En_PK(cm / 100.0, izq0, dch0);
                d.En_PK(origen + cm / 100.0, izq, dch);
                const double dif = std::max(std::fabs(izq - izq0), std::fabs(dch - dch0));
                if (dif > peor) peor = dif, donde = cm / 100.0;
            }
            EXPECT_LE(peor, 1e-6) << "at " << donde << " past the origin";
        }
    }
}

// Two curves that meet with no straight between them, as the axis computes them from their
// vertices: the start, a vertex turning `giro1` gons with its curve, one turning `giro2` (left
// positive) with its own, and a straight of 250 m to the end. The leg between the two vertices is
// cut to the two tangents, so that the curves touch; the same road with a millimetre of straight
// between them is the reference. Every curve is a curve of the superelevation: the touching road
// has the crossfall of the other at every centimetre, no step, no curve against its turn or with
// its inner side raised, and the crown on the straight after it.
TEST(Peralte_Diagrama, CurvesThatMeetAsWithAMillimetreBetween) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    struct Caso {
        const char* que;
        double giro1;
        const char* curva1;
        double giro2;
        const char* curva2;
    };
    // Three points of the axis whose second leg is `largo` long, and the codes of its vertices.
    auto eje = [](const Caso& c, double largo) {
        const double g = 3.141592653589793 / 200;
        const double a1 = c.giro1 * g, a2 = (c.giro1 + c.giro2) * g;
        const std::array<double, 2> v2{200, 0}, v3{v2[0] + largo * std::cos(a1), v2[1] + largo * std::sin(a1)};
        return std::vector<std::array<double, 2>>{{0, 0}, v2, v3, {v3[0] + 250 * std::cos(a2), v3[1] + 250 * std::sin(a2)}};
    };
    auto con_hueco = [&](const Caso& c, double hueco) {
        const std::vector<QString> codigos{{}, QString::fromUtf8(c.curva1), QString::fromUtf8(c.curva2), {}};
        // The straight the curves leave on a leg of 300 m.
        const Puntos_PK largo = principales_de(eje(c, 300), codigos);
        double ts = 0, te = 0;
        for (int32_t i = 1; i <= largo.N(); ++i) {
            if (largo.Etiqueta[size_t(i)].startsWith(QLatin1String("1- T.S."))) ts = largo.PK[size_t(i)];
            if (largo.Etiqueta[size_t(i)].startsWith(QLatin1String("2- T.E."))) te = largo.PK[size_t(i)];
        }
        EXPECT_GT(te - ts, 10);
        return principales_de(eje(c, 300 - (te - ts) + hueco), codigos);
    };
    for (const Caso& c : {Caso{"reverse arcs", 28, "R=120 L=0", -28, "R=100 L=0"},
                          Caso{"same-way arcs", 28, "R=120 L=0", 30, "R=100 L=0"},
                          Caso{"reverse clothoid curves", 40, "R=150 L=40", -40, "R=150 L=60"},
                          Caso{"same-way clothoid curves", 40, "R=150 L=40", 30, "R=200 L=30"},
                          Caso{"an arc, then a clothoid curve", 28, "R=120 L=0", -40, "R=150 L=40"},
                          Caso{"a clothoid curve, then an arc", 40, "R=150 L=40", 28, "R=120 L=0"}}) {
        SCOPED_TRACE(c.que);
        const Puntos_PK junta = con_hueco(c, 0), aparte = con_hueco(c, 0.001);
        // Both curves begin and end among the main points.
        for (const Puntos_PK* m : {&junta, &aparte}) {
            QStringList etiquetas;
            for (int32_t i = 1; i <= m->N(); ++i) etiquetas << m->Etiqueta[size_t(i)];
            EXPECT_EQ(etiquetas.filter(QStringLiteral("T.E.")).size(), 2) << etiquetas.join(u'|').toStdString();
            EXPECT_EQ(etiquetas.filter(QStringLiteral("T.S.")).size(), 2) << etiquetas.join(u'|').toStdString();
        }
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(junta, a, 4), r = Peralte_Diagrama_Calcula(aparte, a, 4);
        sin_saltos(junta, d, 8.0 / 9);
        double peor = 0, donde = 0;
        for (int32_t cm = 0; cm <= int32_t(junta.PK.back() * 100); ++cm) {
            double izq = 99, dch = 99, izq_r = 99, dch_r = 99;
            d.En_PK(cm / 100.0, izq, dch);
            r.En_PK(cm / 100.0, izq_r, dch_r);
            const double dif = std::max(std::fabs(izq - izq_r), std::fabs(dch - dch_r));
            if (dif > peor) peor = dif, donde = cm / 100.0;
        }
        EXPECT_LE(peor, 0.05) << "at " << donde;
        // The straights before and after the curves carry the crown in their middle.
        valores(d, {{junta.PK[2] / 2, -2, -2}, {junta.PK.back() - 125, -2, -2}});
    }
}

// A setting that is no transition a crossfall can run out over (under 10 m, not a number) gives
// the 30 m an arc without one takes: a 0.01 m transition stepped 10 % within 2 cm at each end of
// the arc. 10 m is taken as it is.
TEST(Peralte_Diagrama, TransitionTooShortRunsOut) {
    const Puntos_PK solo = Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}, {500, "FINAL"}});
    // A length under the shortest one reads as the shortest; none at all as the default.
    struct Caso {
        double escrita, tomada;
    };
    for (const Caso c : {Caso{0.01, Transicion_Minima}, Caso{9.99, Transicion_Minima}, Caso{Transicion_Minima, 10},
                         Caso{0.0, Transicion_Sin_Clotoides}, Caso{-5.0, Transicion_Sin_Clotoides},
                         Caso{std::nan(""), Transicion_Sin_Clotoides}}) {
        SCOPED_TRACE(testing::Message() << "transition " << c.escrita);
        EXPECT_EQ(Transicion_Arcos(c.escrita), c.tomada);
        Peralte_Ajustes_Datos a = Peralte_Tipo();
        a.Trancision = c.escrita;
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(solo, a, 3);
        const double t = c.tomada;
        sin_saltos(solo, d, 8 / t);
        valores(d, {{100 - 0.3 * t, -2, 0}, {100 + 0.7 * t, -8, 8}, {200 - 0.7 * t, -8, 8}, {200 + 0.3 * t, -2, 0}});
    }
}

// An arc without clothoids takes its transition from the settings, three tenths before the arc and
// seven tenths inside it: level on the outer side at T.E. - 0.3 T, full superelevation at
// T.E. + 0.7 T, each side turning 8 % in T metres. Alone (a 100 m arc), and joined to the next arc
// 12 m on, reverse (level halfway between them) or the same way (full superelevation held); the
// second arc, with no room before it, holds its superelevation to its end and takes it out over
// the three tenths after it.
TEST(Peralte_Diagrama, ArcsWithoutClothoidsTakeTheTransitionOfTheSettings) {
    for (const double t : {20.0, 30.0, 60.0}) {
        SCOPED_TRACE(testing::Message() << "transition " << t);
        Peralte_Ajustes_Datos a = Peralte_Tipo();
        a.Trancision = t;
        const Puntos_PK solo = Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}, {500, "FINAL"}});
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(solo, a, 3);
        sin_saltos(solo, d, 8 / t);
        valores(d, {{100 - 0.3 * t - t / 4, -2, -2}, {100 - 0.3 * t, -2, 0}, {100 + 0.7 * t, -8, 8}, {200 - 0.7 * t, -8, 8},
                    {200 + 0.3 * t, -2, 0}, {200 + 0.3 * t + t / 4, -2, -2}});

        for (const bool reversa : {true, false}) {
            SCOPED_TRACE(reversa ? "reverse" : "same way");
            const Puntos_PK juntos = Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."},
                                                       {212, reversa ? "T.E. DCHA." : "T.E. IZDA."},
                                                       {312, reversa ? "T.S. DCHA." : "T.S. IZDA."}, {600, "FINAL"}});
            const Peralte_Diagrama_Datos j = Peralte_Diagrama_Calcula(juntos, a, 4);
            ASSERT_EQ(j.Solapes.size(), 1u);
            EXPECT_EQ(j.Solapes[0].Reversa, reversa);
            sin_saltos(juntos, j, 8 / (0.3 * t));
            if (reversa) valores(j, {{206 - t, -8, 8}, {206 - t / 4, -2, 2}, {206, 0, 0}, {206 + t / 2, 4, -4}, {206 + t, 8, -8}});
            else valores(j, {{100 + 0.7 * t, -8, 8}, {206, -8, 8}, {312 - 0.7 * t, -8, 8}});
        }
    }
}

// The singular points as the diagram uses them, on a road of arcs without clothoids whose
// run-outs overlap at the longer transitions: two left arcs 12 m apart, a right arc meeting the
// second exactly, a short left arc (R 60, 20.9 m) and a right hairpin (R 25, 120 degrees) 15 m
// after it. At 20, 30 and 60 m of transition the points run in station order, each where the
// diagram's crossfall changes, with its label; curves joined turning the same way list their
// Ent and R.E and the last one's R.S and Sal.
TEST(Peralte_Diagrama, SingularesComoLosUsa) {
    const double g = std::numbers::pi / 180;
    auto tangente = [&](double r, double giro) { return r * std::tan(std::fabs(giro) / 2 * g); };
    std::vector<std::array<double, 2>> v{{0, 0}, {200, 0}};
    const std::pair<double, double> vertices[] = {{30, 150}, {30, 150}, {-30, 150}, {20, 60}, {-120, 25}};
    const double rectas[] = {12, 0, 80, 15, 150};
    double rumbo = 0;
    for (size_t i = 0; i < 5; ++i) {
        const auto [giro, r] = vertices[i];
        const double largo = tangente(r, giro) + rectas[i] + (i + 1 < 5 ? tangente(vertices[i + 1].second, vertices[i + 1].first) : 0);
        rumbo += giro * g;
        v.push_back({v.back()[0] + largo * std::cos(rumbo), v.back()[1] + largo * std::sin(rumbo)});
    }
    const std::vector<QString> codigos{{}, QStringLiteral("R=150"), QStringLiteral("R=150"), QStringLiteral("R=150"),
                                       QStringLiteral("R=60"), QStringLiteral("R=25"), {}};
    const Puntos_PK m = principales_de(v, codigos);
    ASSERT_EQ(m.N(), 12);
    for (const double t : {20.0, 30.0, 60.0}) {
        SCOPED_TRACE(testing::Message() << "transition " << t);
        Peralte_Ajustes_Datos a = Peralte_Tipo();
        a.Trancision = t;
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(m, a, 7);
        EXPECT_EQ(singulares_como_el_diagrama(d, m.PK[1], m.PK.back()), QStringLiteral("ERSLERSLERSLERSL"));
        // The two left arcs as one curve, the reverse arc from the level point where they meet.
        const Puntos_PK& s = d.Singulares;
        ASSERT_EQ(s.N(), 18);
        EXPECT_EQ(s.Etiqueta[3], QStringLiteral("R.E -Izq 1- T.E. IZDA."));
        EXPECT_EQ(s.Etiqueta[4], QStringLiteral("R.S -Izq 2- T.S. IZDA."));
        EXPECT_EQ(s.PK[5], m.PK[5]);
        EXPECT_EQ(s.PK[6], m.PK[5]);
        EXPECT_EQ(s.Etiqueta[6], QStringLiteral("Ent -Dch "));
    }
}
