// Superelevation of an axis: the singular points of its main points and the curves they belong
// to, the curvature band, the settings loader, the rotation of a section's points and the crown
// of a section.
#include "core/estado.h"
#include "road/bombeo.h"
#include "road/cajeo_ajustes.h"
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

// A left curve with clothoids: T.E. at 100, the arc from 160 to 260, T.S. at 320.
Puntos_PK principales_clotoide(const char* lado = "IZDA.") {
    static QByteArray te, ts;
    te = QByteArray("T.E. ") + lado;
    ts = QByteArray("T.S. ") + lado;
    return Puntos_Rotulados({{0, ""}, {100, te.constData()}, {160, "R.E."}, {260, "R.S."}, {320, ts.constData()}, {500, "FINAL"}});
}

} // namespace

TEST(Peralte_Singulares, CurvesWithAndWithoutClothoids) {
    // With clothoids the singular points are the clothoid ends, each carrying its main label.
    const Puntos_PK s = Ptos_Singulares_Calcula(principales_clotoide(), Transicion_Sin_Clotoides);
    EXPECT_EQ(s, Puntos_Rotulados({{0, ""},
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
        {"one straight", Puntos_Rotulados({{0, ""}, {250, "FINAL"}}), Puntos_Rotulados({{0, ""}, {250, "FINAL"}})},
        {"one main point", Puntos_Rotulados({{40, "FINAL"}}), Puntos_Rotulados({{40, ""}, {40, "FINAL"}})},
        {"arc with room: 9 m before, 21 m inside, 9 m after",
         Puntos_Rotulados({{0, ""}, {100, "T.E. DCHA."}, {180, "T.S. DCHA."}, {400, "FINAL"}}),
         Puntos_Rotulados({{0, ""}, {91, "Ent -Dch "}, {121, "R.E -Dch T.E. DCHA."}, {159, "R.S -Dch T.S. DCHA."},
                 {189, "Sal -Dch "}, {400, "FINAL"}})},
        {"arc 5 m after the start: Ent halfway, R.E and R.S on the arc ends",
         Puntos_Rotulados({{0, ""}, {5, "T.E. IZDA."}, {100, "T.S. IZDA."}, {300, "FINAL"}}),
         Puntos_Rotulados({{0, ""}, {2.5, "Ent -Izq "}, {5, "R.E -Izq T.E. IZDA."}, {100, "R.S -Izq T.S. IZDA."},
                 {109, "Sal -Izq "}, {300, "FINAL"}})},
        {"arc 4 m before the end: the exit at the end",
         Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}, {204, "FINAL"}}),
         Puntos_Rotulados({{0, ""}, {91, "Ent -Izq "}, {121, "R.E -Izq T.E. IZDA."}, {179, "R.S -Izq T.S. IZDA."},
                 {204, "Sal -Izq "}, {204, "FINAL"}})},
        {"arc ending the axis: no exit",
         Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}}),
         Puntos_Rotulados({{0, ""}, {91, "Ent -Izq "}, {121, "R.E -Izq T.E. IZDA."}, {179, "R.S -Izq T.S. IZDA."},
                 {200, "T.S. IZDA."}})},
        // An arc on the first point of the axis starts there; one ending on the last point, whose
        // label is "FINAL", ends there.
        {"arc from the first point", Puntos_Rotulados({{0, "T.E. IZDA."}, {100, "T.S. IZDA."}, {300, "FINAL"}}),
         Puntos_Rotulados({{0, ""}, {0, "Ent -Izq "}, {0, "R.E -Izq T.E. IZDA."}, {100, "R.S -Izq T.S. IZDA."},
                 {109, "Sal -Izq "}, {300, "FINAL"}})},
        {"arc to the last point", Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {200, "FINAL"}, {200, "FINAL"}}),
         Puntos_Rotulados({{0, ""}, {91, "Ent -Izq "}, {121, "R.E -Izq T.E. IZDA."}, {179, "R.S -Izq FINAL"},
                 {200, "Sal -Izq "}, {200, "FINAL"}})},
        // A clothoid curve cut by the end of the axis is read up to it instead of failing.
        {"clothoid curve cut by the end", Puntos_Rotulados({{0, ""}, {100, "T.E. IZDA."}, {160, "R.E."}, {200, "FINAL"}}),
         Puntos_Rotulados({{0, ""}, {100, "Ent -Izq T.E. IZDA."}, {160, "R.E -Izq R.E."}, {200, "R.S -Izq FINAL"},
                 {200, "Sal -Izq FINAL"}, {200, "FINAL"}})},
    };
    for (const Caso& c : casos) EXPECT_EQ(Ptos_Singulares_Calcula(c.principales, Transicion_Sin_Clotoides), c.singulares) << c.que;

    // The curves: their side, main points and singular points; an arc ending the axis has no Sal.
    std::vector<Peralte_Curva> curvas;
    Ptos_Singulares_Calcula(principales_clotoide(), Transicion_Sin_Clotoides, &curvas);
    EXPECT_EQ(curvas, (std::vector<Peralte_Curva>{{true, true, 100, 320, 2, 3, 4, 5}}));
    Ptos_Singulares_Calcula(Puntos_Rotulados({{0, ""}, {100, "T.E. DCHA."}, {180, "T.S. DCHA."}, {300, "T.E. IZDA."}, {360, "T.S. IZDA."}}),
                            Transicion_Sin_Clotoides, &curvas);
    EXPECT_EQ(curvas, (std::vector<Peralte_Curva>{{false, false, 100, 180, 2, 3, 4, 5}, {true, false, 300, 360, 6, 7, 8, 0}}));

    // Two arcs 25 m apart: the first exit lies before the second entry; 12 m apart, after it.
    for (const double hueco : {25.0, 12.0}) {
        const Puntos_PK s2 = Ptos_Singulares_Calcula(Puntos_Rotulados(
            {{0, ""}, {100, "T.E. IZDA."}, {200, "T.S. IZDA."}, {200 + hueco, "T.E. DCHA."}, {300 + hueco, "T.S. DCHA."},
             {600, "FINAL"}}),
            Transicion_Sin_Clotoides);
        ASSERT_EQ(s2.N(), 10);
        const double sal = s2.PK[5], ent = s2.PK[6];
        EXPECT_EQ(sal, 209);
        EXPECT_EQ(ent, hueco == 25 ? 216 : 200 + hueco / 2) << hueco;
    }
}

TEST(Peralte_Diagrama, CurvatureBand) {
    const Puntos_PK m = principales_clotoide();
    const Curvatura_Diagrama_Datos c = Curvatura_Diagrama_Calcula(m, Ptos_Singulares_Calcula(m, Transicion_Sin_Clotoides));
    EXPECT_EQ(c.PK, (std::vector<double>{0, 0, 0, 100, 160, 260, 260, 320, 500}));
    EXPECT_EQ(c.Valor, (std::vector<double>{0, 0, 0, 0, -1, -1, -1, 0, 0}));

    // A right arc without clothoids steps up and down at its ends.
    const Puntos_PK arco = Puntos_Rotulados({{0, ""}, {100, "T.E. DCHA."}, {180, "T.S. DCHA."}, {400, "FINAL"}});
    const Curvatura_Diagrama_Datos b = Curvatura_Diagrama_Calcula(arco, Ptos_Singulares_Calcula(arco, Transicion_Sin_Clotoides));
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

    // A work without its own copy takes every setting from the store, the switch too, whatever
    // memory holds (superelevation on, as the work open before left it).
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Peralte_SiNo"), QStringLiteral("0"));
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Peralte"), QStringLiteral("20"));
    ASSERT_EQ(Peralte_Ajustes.Peralte_SiNo, 1);
    Clo_Propiedades_Peralte();
    EXPECT_EQ(Peralte_Ajustes.Peralte_SiNo, 0);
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

    // Sections at the singular points: the work's own switch wherever it is read (the axis, the
    // slopes' load), the store's only for a work without its own.
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Transv_P_Sing"), QStringLiteral("1"));
    w.Transv_P_Sing = 0;
    Peralte_Ranura_Escribe(w);
    EXPECT_EQ(Transv_P_Sing_Lee(), 0);
    int16_t carga = -1, nada = 0;
    Peralte_Ajustes.Transv_P_Sing = 1;
    Taludes_Propiedades(carga, nada);
    EXPECT_EQ(Peralte_Ajustes.Transv_P_Sing, 0);
    Ranura_DATOS1(Ranura_Peralte).X = 0;
    EXPECT_EQ(Transv_P_Sing_Lee(), 1);
    Taludes_Propiedades(carga, nada);
    EXPECT_EQ(Peralte_Ajustes.Transv_P_Sing, 1);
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
