// Roto-translation by two pairs of points taken with the capture steps.
#include "commands/iniciar.h"
#include "model/rototraslacion.h"
#include "obra_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Clic;
using prueba::Pto;

TEST(Poli_Roto, TodoElDibujoSinEscala) {
    // The first pair points north and the second east, a turn of 100 gons clockwise. Q2 is 10 m
    // from Q1 in one pass and 20 m in the other, and the results must be equal because the second
    // pair gives direction, not scale.
    for (double q2x : {110.0, 120.0}) {
        Estado_Reiniciar();
        prueba::Plano({{0, 0, 5}, {0, 10, 6}, {100, 100, 0}, {q2x, 100, 0}, {10, 0, 7}});
        Crea_Texto(QStringLiteral("T"), 3, 3, 0, 1, QString(), 0, 0);
        Ejecuta_Orden(QStringLiteral("3059"));
        EXPECT_EQ(Inter.Informa_Texto, QStringLiteral("Punto Inicial 1º (Base)"));
        for (int i = 1; i <= 4; ++i) Clic(Pto(i)[0], Pto(i)[1]);
        EXPECT_NEAR(Pto(2)[0], 110, 1e-6) << "10 m from Q1 towards Q2: no scaling";
        EXPECT_NEAR(Pto(2)[1], 100, 1e-6);
        EXPECT_EQ(Pto(2)[2], 6);
        EXPECT_NEAR(Pto(5)[0], 100, 1e-6) << "turned 100 gons clockwise about Q1";
        EXPECT_NEAR(Pto(5)[1], 90, 1e-6);
        EXPECT_EQ(W.Texto_Datos[1].X, 3) << "texts stay";
        EXPECT_TRUE(Captura_Datos.Titulo.isEmpty());
        EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    }
}

TEST(Poli_Roto, UnaPolilineaCadaPuntoUnaVez) {
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {50, 50, 0}, {60, 50, 0}, {50, 0, 0}});
    // The pairs (0, 0)-(10, 0) and (50, 50)-(60, 50) amount to a shift of (50, 50). Point 1 must
    // end at (50, 50); moved once per visit it would reach (100, 100).
    prueba::Poli({1, 2, 3, 1, 2});        // passes twice through points 1 and 2
    prueba::Poli({3, 6});
    Ejecuta_Orden(QStringLiteral("3053"));
    Clic(5, 1);                            // the polyline
    Clic(0, 0);
    Clic(10, 0);
    Clic(50, 50);
    Clic(60, 50);
    EXPECT_NEAR(Pto(1)[0], 50, 1e-6);
    EXPECT_NEAR(Pto(2)[0], 60, 1e-6);
    EXPECT_NEAR(Pto(3)[0], 60, 1e-6);
    EXPECT_NEAR(Pto(3)[1], 60, 1e-6);
    EXPECT_EQ(Pto(6)[0], 50) << "only the polyline's points move; the other line follows at 3";
}

TEST(Poli_Roto, FinConOtroTituloNoHaceNada) {
    prueba::Plano({{0, 0, 0}, {10, 0, 0}});
    // This title is set by hand and no points were captured: the closing step must still clear it,
    // but leave point 2 at x = 10.
    Captura_Datos.Titulo = QStringLiteral("Otra:");
    Capt_TerminaYA(0, 0);
    EXPECT_TRUE(Captura_Datos.Titulo.isEmpty());
    EXPECT_EQ(Pto(2)[0], 10);
}
