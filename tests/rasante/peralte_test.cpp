// Superelevation of an axis: the singular points of its main points, the cross slopes at a
// station, the diagram of both sides read back at any station, the curvature band, the settings
// loader, the rotation of a section's points and the crown of a section.
#include "core/estado.h"
#include "road/bombeo.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_calculo.h"
#include "road/peralte_seccion.h"
#include "view/eje_ajustes.h"
#include "platform/ajustes.h"
#include "rasante/obra_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

Puntos_PK puntos(std::vector<std::pair<double, const char*>> l) {
    Puntos_PK p;
    for (auto& [pk, e] : l) p.Anade(pk, QString::fromUtf8(e));
    return p;
}

// A left curve with clothoids: T.E. at 100, the arc from 160 to 260, T.S. at 320.
Puntos_PK principales_clotoide(const char* lado = "IZDA.") {
    static QByteArray te, ts;
    te = QByteArray("T.E. ") + lado;
    ts = QByteArray("T.S. ") + lado;
    return puntos({{0, ""}, {100, te.constData()}, {160, "R.E."}, {260, "R.S."}, {320, ts.constData()}, {500, "FINAL"}});
}

} // namespace

TEST(Peralte_Singulares, CurvesWithAndWithoutClothoids) {
    // With clothoids the singular points are the clothoid ends, each carrying its main label.
    const Puntos_PK s = Ptos_Singulares_Calcula(principales_clotoide());
    EXPECT_EQ(s, puntos({{0, ""},
                         {100, "Ent -Izq T.E. IZDA."},
                         {160, "R.E -Izq R.E."},
                         {260, "R.S -Izq R.S."},
                         {320, "Sal -Izq T.S. IZDA."},
                         {500, "FINAL"}}));

    struct Caso {
        const char* que;
        Puntos_PK principales, singulares;
    };
    const std::vector<Caso> casos = {
        {"one straight", puntos({{0, ""}, {250, "FINAL"}}), puntos({{0, ""}, {250, "FINAL"}})},
        {"one main point", puntos({{40, "FINAL"}}), puntos({{40, ""}, {40, "FINAL"}})},
        {"arc with room: 9 m before, 21 m inside, 9 m after",
         puntos({{0, ""}, {100, "T.E. DCHA."}, {180, "T.S. DCHA."}, {400, "FINAL"}}),
         puntos({{0, ""}, {91, "Ent -Dch "}, {121, "R.E -Dch T.E. DCHA."}, {159, "R.S -Dch T.S. DCHA."},
                 {189, "Sal -Dch "}, {400, "FINAL"}})},
        {"arc 5 m after the start: Ent halfway, R.E and R.S on the arc ends",
         puntos({{0, ""}, {5, "T.E. IZDA."}, {100, "T.S. IZDA."}, {300, "FINAL"}}),
         puntos({{0, ""}, {2.5, "Ent -Izq "}, {5, "R.E -Izq T.E. IZDA."}, {100, "R.S -Izq T.S. IZDA."},
                 {109, "Sal -Izq "}, {300, "FINAL"}})},
        {"arc 4 m before the end: the exit at the end",
         puntos({{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}, {204, "FINAL"}}),
         puntos({{0, ""}, {91, "Ent -Izq "}, {121, "R.E -Izq T.E. IZDA."}, {179, "R.S -Izq T.S. IZDA."},
                 {204, "Sal -Izq "}, {204, "FINAL"}})},
        {"arc ending the axis: no exit",
         puntos({{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}}),
         puntos({{0, ""}, {91, "Ent -Izq "}, {121, "R.E -Izq T.E. IZDA."}, {179, "R.S -Izq T.S. IZDA."},
                 {200, "T.S. IZDA."}})},
        // A clothoid curve cut by the end of the axis is read up to it instead of failing.
        {"clothoid curve cut by the end", puntos({{0, ""}, {100, "T.E. IZDA."}, {160, "R.E."}, {200, "FINAL"}}),
         puntos({{0, ""}, {100, "Ent -Izq T.E. IZDA."}, {160, "R.E -Izq R.E."}, {200, "R.S -Izq FINAL"},
                 {200, "Sal -Izq FINAL"}, {200, "FINAL"}})},
    };
    for (const Caso& c : casos) EXPECT_EQ(Ptos_Singulares_Calcula(c.principales), c.singulares) << c.que;

    // Two arcs 25 m apart: the first exit lies before the second entry; 12 m apart, after it.
    for (const double hueco : {25.0, 12.0}) {
        const Puntos_PK s2 = Ptos_Singulares_Calcula(puntos(
            {{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}, {200 + hueco, "T.E. DCHA."}, {300 + hueco, "T.S. DCHA."},
             {600, "FINAL"}}));
        ASSERT_EQ(s2.N(), 10);
        const double sal = s2.PK[5], ent = s2.PK[6];
        EXPECT_EQ(sal, 209);
        EXPECT_EQ(ent, hueco == 25 ? 216 : 200 + hueco / 2) << hueco;
    }
}

TEST(Peralte_Estacion, RulesOfTheTransitionsAndTheCurve) {
    // B 2, P 8, transition 30: the crown run-out zone D is 10 m.
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    const Puntos_PK izq = Ptos_Singulares_Calcula(principales_clotoide());
    const Puntos_PK dch = Ptos_Singulares_Calcula(principales_clotoide("DCHA."));
    struct Caso {
        const Puntos_PK* s;
        double pk, izq, dch;
        int16_t lado;                      // 5: the caller's value stays
    };
    const std::vector<Caso> casos = {
        {&izq, 100, -2, 0, -1},            // on the Ent point: the outer side level
        {&izq, 95, -2, -1, 5},             // run-out, t = 0.5: the scan goes on, no side given
        {&izq, 118, -2, 2, -1},            // 30 % of the transition: the outer side at +B
        {&izq, 139, -5, 5, -1},            // u = 0.5
        {&izq, 160, -8, 8, -1},            // full superelevation
        {&izq, 200, -8, 8, -1},
        {&izq, 320, -2, 0, -1},            // on the Sal point
        {&izq, 50, -2, -2, 5},             // a straight: the crown, side untouched
        {&dch, 324, -0.8, -2, 5},          // 4 m after the exit of a right curve
        {&dch, 139, 5, -5, 0},
    };
    for (const Caso& c : casos) {
        int16_t lado = 5;
        double i = 99, d = 99;
        EXPECT_TRUE(Peralte_de_PK(*c.s, a, c.pk, lado, i, d));
        EXPECT_NEAR(i, c.izq, 1e-12) << c.pk;
        EXPECT_NEAR(d, c.dch, 1e-12) << c.pk;
        EXPECT_EQ(lado, c.lado) << c.pk;
    }

    // Superelevation off, or P not above B: nothing is touched.
    for (auto cambia : {+[](Peralte_Ajustes_Datos& x) { x.Peralte_SiNo = 0; },
                        +[](Peralte_Ajustes_Datos& x) { x.Peralte = 2; }}) {
        Peralte_Ajustes_Datos b = a;
        cambia(b);
        int16_t lado = 5;
        double i = 99, d = 99;
        EXPECT_FALSE(Peralte_de_PK(izq, b, 139, lado, i, d));
        EXPECT_EQ(i, 99);
        EXPECT_EQ(d, 99);
    }

    // A transition of no length holds the crown instead of dividing by zero.
    const Puntos_PK cero = puntos({{0, ""}, {100, "Ent -Izq T.E. IZDA."}, {100, "R.E -Izq R.E."},
                                   {260, "R.S -Izq R.S."}, {320, "Sal -Izq T.S. IZDA."}, {500, "FINAL"}});
    int16_t lado = 5;
    double i = 99, d = 99;
    // The point rule answers on the Ent point before any transition is read.
    EXPECT_TRUE(Peralte_de_PK(cero, a, 100, lado, i, d));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 0);
}

TEST(Peralte_Diagrama, BothSidesAndTheValueAtAStation) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    const Puntos_PK s = Ptos_Singulares_Calcula(principales_clotoide());
    const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(s, a, 4);
    // Run-outs of 60 x 2 / 8 = 15 m before Ent and after Sal.
    EXPECT_EQ(d.PK_Izq, (std::vector<double>{0, 0, 85, 100, 160, 260, 320, 335, 500}));
    EXPECT_EQ(d.Izq, (std::vector<double>{0, -2, -2, -2, -8, -8, -2, -2, -2}));
    EXPECT_EQ(d.PK_Dch, d.PK_Izq);
    EXPECT_EQ(d.Dch, (std::vector<double>{0, -2, -2, 0, 8, 8, 0, -2, -2}));
    EXPECT_EQ(d.N, 8);

    struct Caso {
        double pk, izq, dch;
    };
    for (const Caso& c : std::vector<Caso>{{130, -5, 4}, {92.5, -2, -1}, {290, -5, 4}, {600, 7, 7}, {-1, 7, 7}}) {
        double i = 7, dc = 7;
        d.En_PK(c.pk, i, dc);
        EXPECT_NEAR(i, c.izq, 1e-12) << c.pk;
        EXPECT_NEAR(dc, c.dch, 1e-12) << c.pk;
    }

    // An axis of one straight has no diagram: the caller's values stay.
    const Peralte_Diagrama_Datos recta = Peralte_Diagrama_Calcula(s, a, 2);
    double i = 7, dc = 7;
    recta.En_PK(130, i, dc);
    EXPECT_EQ(recta.N, 0);
    EXPECT_EQ(i, 7);
}

// Two curves with 60 m clothoids (run-outs of 15 m), the second starting `hueco` metres after the
// first ends: the first's run-out ends at 335, the second's starts at 305 + hueco. Where they
// overlap the superelevation goes straight from the first R.S (260) to the second R.E; elsewhere
// the diagram is the one of each curve alone. Read every centimetre, no side ever changes faster
// than a curve turns over its transition (8 % in 60 m).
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
         {0, 85, 100, 160, 260, 320, 335, 335, 350, 410, 510, 570, 585, 800},
         {-2, -2, -2, -8, -8, -2, -2, -2, 0, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, 0, -2, -2, -2, -8, -8, -2, -2, -2}},
        {30.001, true,
         {0, 85, 100, 160, 260, 320, 335, 335.001, 350.001, 410.001, 510.001, 570.001, 585.001, 800},
         {-2, -2, -2, -8, -8, -2, -2, -2, 0, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, 0, -2, -2, -2, -8, -8, -2, -2, -2}},
        // Overlapping by a millimetre: straight from 260 to the second R.E.
        {29.999, true,
         {0, 85, 100, 160, 260, 409.999, 509.999, 569.999, 584.999, 800},
         {-2, -2, -2, -8, -8, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, -8, -8, -2, -2, -2}},
        // An S-curve whose clothoids meet: the section turns from one side to the other.
        {0, true,
         {0, 85, 100, 160, 260, 380, 480, 540, 555, 800},
         {-2, -2, -2, -8, -8, 8, 8, 0, -2, -2},
         {-2, -2, 0, 8, 8, -8, -8, -2, -2, -2}},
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
        const Puntos_PK m = puntos({{0, ""}, {100, "T.E. IZDA."}, {160, "R.E."}, {260, "R.S."}, {320, "T.S. IZDA."},
                                    {b, te}, {b + 60, "R.E."}, {b + 160, "R.S."}, {b + 220, ts}, {800, "FINAL"}});
        const Puntos_PK s = Ptos_Singulares_Calcula(m);
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(s, a, 6);
        EXPECT_EQ(d.N, int32_t(c.pk.size()));
        for (int32_t i = 1; i <= std::min(d.N, int32_t(c.pk.size())); ++i) {
            EXPECT_NEAR(d.PK_Izq[size_t(i)], c.pk[size_t(i - 1)], 1e-9) << i;
            EXPECT_NEAR(d.PK_Dch[size_t(i)], c.pk[size_t(i - 1)], 1e-9) << i;
            EXPECT_NEAR(d.Izq[size_t(i)], c.izq[size_t(i - 1)], 1e-9) << i;
            EXPECT_NEAR(d.Dch[size_t(i)], c.dch[size_t(i - 1)], 1e-9) << i;
        }
        const bool solapa = c.hueco < 30;
        EXPECT_EQ(d.Solapes, Peralte_Solapes(s, a));
        if (solapa) {
            ASSERT_EQ(d.Solapes.size(), 1u);
            EXPECT_NEAR(d.Solapes[0].Desde, 305 + c.hueco, 1e-9);
            EXPECT_NEAR(d.Solapes[0].Hasta, 335, 1e-9);
            EXPECT_NEAR(d.Solapes[0].Giro_Desde, 260, 1e-9);
            EXPECT_NEAR(d.Solapes[0].Giro_Hasta, b + 60, 1e-9);
        } else {
            EXPECT_TRUE(d.Solapes.empty());
        }
        double izq0 = 0, dch0 = 0, salto = 0;
        for (int32_t cm = 0; cm <= 80000; ++cm) {
            double izq = 99, dch = 99;
            d.En_PK(cm / 100.0, izq, dch);
            ASSERT_LE(std::fabs(izq), 8) << cm;
            ASSERT_LE(std::fabs(dch), 8) << cm;
            if (cm > 0) salto = std::max({salto, std::fabs(izq - izq0), std::fabs(dch - dch0)});
            izq0 = izq, dch0 = dch;
        }
        EXPECT_LE(salto, 8.0 / 60 * 0.01 + 1e-9);
    }

    const Puntos_PK s = Ptos_Singulares_Calcula(puntos({{0, ""}, {100, "T.E. IZDA."}, {160, "R.E."}, {260, "R.S."},
                                                        {320, "T.S. IZDA."}, {320, "T.E. DCHA."}, {380, "R.E."},
                                                        {480, "R.S."}, {540, "T.S. DCHA."}, {800, "FINAL"}}));
    EXPECT_EQ(Peralte_Solapes_Texto(Peralte_Solapes(s, a)),
              QStringLiteral("Estas curvas están demasiado próximas para sus transiciones de peralte, que se solapan: el "
                             "peralte pasa de una curva a la siguiente sin volver al bombeo\r\n PK 0+305 a PK 0+335  ->  "
                             "peralte lineal de PK 0+260 a PK 0+380"));
    EXPECT_TRUE(Peralte_Solapes_Texto({}).isEmpty());
}

// An arc without clothoids shorter than its two transitions (21 m inside each end): the
// superelevation rises from the Ent point as far as the two transitions cross, halfway along the
// arc, and falls from there to the Sal point, both sides. The diagram the sections read, every
// centimetre of the axis, and the rule the singular points' listing reads, every centimetre from
// the Ent to the Sal point, step no more than a transition turns (8 % in 30 m in the diagram, 6 %
// in 21 m by the rule). Arcs of 42 m and more keep their full superelevation from R.E to R.S.
TEST(Peralte_Diagrama, ShortArcWithoutClothoidsHasNoStep) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    for (const double largo : {20.0, 30.0, 41.99, 42.0, 42.01, 60.0}) {
        SCOPED_TRACE(testing::Message() << "arc " << largo << " m");
        const Puntos_PK s = Ptos_Singulares_Calcula(puntos({{0, ""}, {100, "T.E. IZDA."}, {100 + largo, "T.S. IZDA."}, {400, "FINAL"}}));
        const Peralte_Diagrama_Datos d = Peralte_Diagrama_Calcula(s, a, 4);
        for (int32_t i = 2; i <= d.N; ++i) {
            EXPECT_LE(d.PK_Izq[size_t(i - 1)], d.PK_Izq[size_t(i)]) << i;
            EXPECT_LE(d.PK_Dch[size_t(i - 1)], d.PK_Dch[size_t(i)]) << i;
        }
        double izq0 = 0, dch0 = 0, salto = 0, r_izq0 = 0, r_dch0 = 0, r_salto = 0, cima = 0;
        for (int32_t cm = 0; cm <= 40000; ++cm) {
            const double pk = cm / 100.0;
            double izq = 99, dch = 99;
            d.En_PK(pk, izq, dch);
            int16_t lado = 0;
            double r_izq = 0, r_dch = 0;
            ASSERT_TRUE(Peralte_de_PK(s, a, pk, lado, r_izq, r_dch));
            if (cm > 0) salto = std::max({salto, std::fabs(izq - izq0), std::fabs(dch - dch0)});
            if (pk > 91.01 && pk <= 100 + largo + 9) r_salto = std::max({r_salto, std::fabs(r_izq - r_izq0), std::fabs(r_dch - r_dch0)});
            izq0 = izq, dch0 = dch, r_izq0 = r_izq, r_dch0 = r_dch;
            cima = std::max(cima, dch);
        }
        EXPECT_LE(salto, 8.0 / 30 * 0.01 + 1e-9);
        EXPECT_LE(r_salto, 6.0 / 21 * 0.01 + 1e-9);
        if (largo >= 42) {
            EXPECT_NEAR(cima, 8, 1e-9);
        } else {
            // The transitions cross at the middle of the arc, (largo / 2 + 9) m from the Ent point.
            double izq = 0, dch = 0;
            d.En_PK(100 + largo / 2, izq, dch);
            EXPECT_NEAR(dch, 8 * (largo / 2 + 9) / 30, 1e-9);
            EXPECT_NEAR(izq, -2 - 6 * (largo / 2 + 9) / 30, 1e-9);
            EXPECT_LE(cima, dch + 1e-9);
            EXPECT_GE(cima, dch - 8.0 / 30 * 0.01);
        }
    }
}

TEST(Peralte_Diagrama, CurvatureBand) {
    const Puntos_PK m = principales_clotoide();
    const Curvatura_Diagrama_Datos c = Curvatura_Diagrama_Calcula(m, Ptos_Singulares_Calcula(m));
    EXPECT_EQ(c.PK, (std::vector<double>{0, 0, 0, 100, 160, 260, 260, 320, 500}));
    EXPECT_EQ(c.Valor, (std::vector<double>{0, 0, 0, 0, -1, -1, -1, 0, 0}));

    // A right arc without clothoids steps up and down at its ends.
    const Puntos_PK arco = puntos({{0, ""}, {100, "T.E. DCHA."}, {180, "T.S. DCHA."}, {400, "FINAL"}});
    const Curvatura_Diagrama_Datos b = Curvatura_Diagrama_Calcula(arco, Ptos_Singulares_Calcula(arco));
    EXPECT_EQ(b.PK, (std::vector<double>{0, 0, 0, 100, 100, 180, 180, 400}));
    EXPECT_EQ(b.Valor, (std::vector<double>{0, 0, 0, 0, 1, 1, 0, 0}));

    EXPECT_EQ(Curvatura_Diagrama_Calcula(Puntos_PK{}, Puntos_PK{}).N(), 0);
}

TEST(Peralte_Ajustes, WorkCopyOverridesTheStoreAndIsClamped) {
    // A new work and an empty store: the defaults.
    Clo_Propiedades_Peralte();
    Peralte_Ajustes_Datos e = Peralte_Tipo();
    e.Transv_P_Sing = 1;
    e.Desbroce = 0.30;
    EXPECT_EQ(Peralte_Ajustes, e);

    // Superelevation switched on in memory is not read again from the store.
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Peralte_SiNo"), QStringLiteral("0"));
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Peralte"), QStringLiteral("20"));
    Clo_Propiedades_Peralte();
    EXPECT_EQ(Peralte_Ajustes.Peralte_SiNo, 1);
    EXPECT_EQ(Peralte_Ajustes.Peralte, 15);

    // The work's own copy: magnitudes, then the 15 % ceiling.
    Peralte_Ajustes_Datos w = e;
    w.Peralte = -9;
    w.Bombeo = -2.5;
    w.Trancision = -40;
    Peralte_Ranura_Escribe(w);
    Clo_Propiedades_Peralte();
    EXPECT_EQ(Peralte_Ajustes.Peralte, 9);
    EXPECT_EQ(Peralte_Ajustes.Bombeo, 2.5);
    EXPECT_EQ(Peralte_Ajustes.Trancision, -40);
    w.Peralte = 20;
    Peralte_Ranura_Escribe(w);
    Clo_Propiedades_Peralte();
    EXPECT_EQ(Peralte_Ajustes.Peralte, 15);
}

TEST(Peralte_Seccion, RotationWithWideningOnOneSide) {
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    struct Caso {
        double x, y, izq, dch;
        bool solo_izq;
        double x2, y2;
    };
    const std::vector<Caso> casos = {
        {3.5, -0.07, -8, 8, false, 5.0, 0.40},      // t 10, w 1.5
        {-3.5, -0.07, -8, 8, false, -3.5, -0.28},   // t -6, only the right side widens
        {-3.5, -0.07, -8, 8, true, -5.0, -0.40},    // the left side widens: w 1.5
        {3.5, -0.07, 8, 0, false, 3.5 + 0.5, -0.07 + 2 * 4.0 / 100 - 2 * 0.5 / 100}, // right 0: w = 2/6 x 1.5
        {0, 1, -8, 8, false, 0, 1},                 // on the axis nothing moves
    };
    for (const Caso& c : casos) {
        double x = c.x, y = c.y;
        Peralte_Gira_Punto(x, y, c.izq, c.dch, c.solo_izq, a);
        EXPECT_NEAR(x, c.x2, 1e-12) << c.x << " " << c.dch;
        EXPECT_NEAR(y, c.y2, 1e-12) << c.x << " " << c.dch;
    }
}

TEST(Peralte_Seccion, CrownOfTheDesignPolylines) {
    // Points 1..6: a platform falling 2 % each way from the crown at 0, and a terrain line above.
    const std::vector<double> X{0, -3.5, 0, 3.5, -10, 0, 10};
    const std::vector<double> Y{0, -0.07, 0, -0.07, 5, 9, 5};
    std::vector<Capa_Datos> capas(3);
    capas[1].Nombre = QStringLiteral("Terreno");
    capas[1].Activa = -1;
    capas[2].Nombre = QStringLiteral("Firme");
    capas[2].Activa = -1;
    auto poli = [](int32_t capa, int32_t tipo, std::vector<int32_t> v) {
        Poli_Datos p;
        p.Capa = capa;
        p.NVertices = int32_t(v.size());
        p.Vertices.Redim_Preserve(p.NVertices);
        p.Vertices[0] = tipo;
        for (size_t i = 0; i < v.size(); ++i) p.Vertices[int32_t(i) + 1] = v[i];
        return p;
    };
    std::vector<Poli_Datos> polis{Poli_Datos{}, poli(1, 0, {4, 5, 6}), poli(2, 0, {1, 2, 3})};
    Corona_Datos c = Corona_Busca(X, Y, polis, 2, capas, 2);
    ASSERT_TRUE(c.Completa());
    EXPECT_EQ(c.Y, 0);                     // the terrain's higher vertex does not count
    EXPECT_NEAR(c.Pendiente_Izq(), -2, 1e-12);
    EXPECT_NEAR(c.Pendiente_Dch(), -2, 1e-12);

    // On the terrain layer the line counts only as a typical-section grade (kind -500).
    polis[1] = poli(1, -500, {4, 5, 6});
    EXPECT_EQ(Corona_Busca(X, Y, polis, 2, capas, 2).Y, 9);
    // A design layer switched off hides it.
    capas[2].Activa = 0;
    polis[1] = poli(1, 0, {4, 5, 6});
    EXPECT_FALSE(Corona_Busca(X, Y, polis, 2, capas, 2).Hallada);
}
