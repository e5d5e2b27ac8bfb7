// The grade line in the work: Kv codes read in any letter case, the grade polyline of the current
// axis found among the stored drawings, and the change detector of the regeneration.
#include "core/estado.h"
#include "view/eje_estado.h"
#include "road/rasante_densa.h"
#include "road/rasante_obra.h"
#include "rasante/obra_prueba.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A stored drawing with one polyline of kind `tipo` through the points (x, y, code).
Dibujo dibujo_con(const QString& tipo_dibujo, const QString& nombre, int32_t tipo,
                  const std::vector<std::pair<std::array<double, 2>, const char*>>& v) {
    Dibujo d;
    d.Tipo = tipo_dibujo;
    d.Nombre = nombre;
    std::vector<std::array<double, 2>> xy;
    std::vector<QString> codigos;
    for (const auto& [p, c] : v) {
        xy.push_back(p);
        codigos.push_back(QString::fromUtf8(c));
    }
    Poli_Guardada(d, tipo, xy, codigos);
    return d;
}

// A work with a typical section and the grade line of axis 1 coded `kv`.
void obra(const char* kv) {
    Dibujo_Anade(dibujo_con(tipos::Seccion, QStringLiteral("Tipo"), -500, {{{-4, -0.08}, ""}, {{-3.5, -0.07}, ""},
                                                                   {{0, 0}, ""}, {{3.5, -0.07}, ""}}));
    Dibujo_Anade(dibujo_con(tipos::Longitudinal, QStringLiteral("Rasante Eje 1"), -400,
                     {{{0, 10}, ""}, {{100, 12}, kv}, {{200, 11}, ""}}));
    Eje_Estado.PK_Final = 200;
    Sesion.Eje_Actual = 1;
}

} // namespace

TEST(Rasante_Obra, KvCodesInAnyLetterCase) {
    struct Caso {
        const char* codigo;
        double kv;
    } casos[] = {{"KV=2500", 2500}, {"Kv= 1800,5", 1800.5}, {"kv=", 0}, {"R=300", 0}, {"V-3 kV=  750.25x", 750.25}};
    for (const Caso& c : casos) EXPECT_EQ(Clo_Kv_Lee(QString::fromUtf8(c.codigo)), c.kv) << c.codigo;
}

TEST(Rasante_Obra, LookupAndChangeDetector) {
    // Codes typed in capitals count as curves (they are what the readers take).
    for (const char* kv : {"Kv=2500", "KV=2500"}) {
        Estado_Reiniciar();
        obra(kv);
        int32_t p = 0;
        double largo = 0;
        int16_t hay = 0;
        EXPECT_EQ(Clo_Rasante_Busca(p, largo, hay), 2);
        EXPECT_EQ(p, 1);
        EXPECT_EQ(largo, 200);
        EXPECT_EQ(hay, -1) << kv;
    }
    // Another axis finds no grade line.
    Sesion.Eje_Actual = 2;
    EXPECT_EQ(Clo_Rasante_Busca(), 0);
    Sesion.Eje_Actual = 1;

    // The first check reports a change, an unchanged line none, a moved vertex one; a Kv edit
    // alone is no change but reaches the kept copy.
    int16_t sin_cambio = 5;
    Clo_Rasante_Comprueba(sin_cambio);
    EXPECT_EQ(sin_cambio, 0);
    Clo_Rasante_Comprueba(sin_cambio);
    EXPECT_EQ(sin_cambio, -1);
    Doc.Dibujos[2].Puntos.PtoCod[2] = QStringLiteral("Kv= 3000");
    Clo_Rasante_Comprueba(sin_cambio);
    EXPECT_EQ(sin_cambio, -1);
    EXPECT_EQ(Rasante_Cache.Codigos[2], QStringLiteral("Kv= 3000"));
    Doc.Dibujos[2].Puntos.PtoY[2] = 12.5;
    Clo_Rasante_Comprueba(sin_cambio);
    EXPECT_EQ(sin_cambio, 0);

    // The design elevation of the axis comes from the stored line: Kv 3000 at 100 m.
    const auto r = Rasante_De_Eje(1);
    ASSERT_NE(r, nullptr);
    const double i1 = 0.025, i2 = -0.015, L = (i1 - i2) * 3000, xte = 100 - L / 2, zte = 12.5 - L * i1 / 2;
    EXPECT_NEAR(r->Cota(100), zte + i1 * L / 2 - (L / 2) * (L / 2) / 6000, 1e-9);

    // No typical section: a change, whatever the line.
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Clo_Rasante_Comprueba(sin_cambio);
    Clo_Rasante_Comprueba(sin_cambio);
    EXPECT_EQ(sin_cambio, 0);
    // No axis computed: untouched.
    Eje_Estado.PK_Final = 0;
    sin_cambio = 5;
    Clo_Rasante_Comprueba(sin_cambio);
    EXPECT_EQ(sin_cambio, 5);
}
