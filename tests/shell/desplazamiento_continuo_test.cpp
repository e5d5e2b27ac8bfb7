// The continuous pan: the step of each tick, and how the pan switches itself off.
#include "shell/barras_iconos.h"
#include "shell/desplazamiento_continuo.h"
#include "shell/menu_raton.h"
#include "ventana_abierta.h"
#include "view/desplazamiento.h"

#include <QCursor>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlm;

TEST(DesplazaContinuo, StepIsHalfTheOffset) {
    double x0 = 100, y0 = 200;
    EXPECT_TRUE(Desplaza_Paso(0.5, 10, -4, x0, y0));
    EXPECT_DOUBLE_EQ(x0, 102.5);
    EXPECT_DOUBLE_EQ(y0, 201.0);
    EXPECT_FALSE(Desplaza_Paso(0.5, 0, 0, x0, y0));
    EXPECT_DOUBLE_EQ(x0, 102.5);
}

class DesplazaVentana : public Ventana_Abierta {};

TEST_F(DesplazaVentana, SwitchedFromTheMouseMenuAndOffByAHandPan) {
    auto marcada = [] {
        for (const Entrada_Raton& e : Menu_Raton_Prepara())
            if (e.nombre == u"mn_Raton1_Scrool") return e.marcada;
        ADD_FAILURE() << "no entry";
        return false;
    };
    EXPECT_FALSE(marcada());
    Menu_Raton_Elige(QStringLiteral("mn_Raton1_Scrool"));
    EXPECT_EQ(Desplaza_Continuo.chkMover, 1);
    EXPECT_TRUE(marcada());

    Reloj_XY& r = *f.Iconos->Reloj();
    EXPECT_EQ(r.TimerXY->interval(), 16);
    r.TimerXY->start();
    // The cursor on its reference: nothing moves.
    Reloj_XY::Cursor_Posicion_Toma();
    const double x0 = W.Vista_Estado.X0, y0 = W.Vista_Estado.Y0;
    r.TimerXY_Timer();
    EXPECT_EQ(W.Vista_Estado.X0, x0);
    EXPECT_EQ(W.Vista_Estado.Y0, y0);
    // An offset moves the view by half of it at every tick.
    Desplaza_Continuo.Raton_Ref_X = int16_t(QCursor::pos().x() - 10);
    Desplaza_Continuo.Raton_Ref_Y = int16_t(QCursor::pos().y() + 4);
    r.TimerXY_Timer();
    r.TimerXY_Timer();
    EXPECT_NEAR(W.Vista_Estado.X0, x0 + 2 * 10 * W.Vista_Estado.Escala / 2, 1e-9);
    EXPECT_NEAR(W.Vista_Estado.Y0, y0 + 2 * 4 * W.Vista_Estado.Escala / 2, 1e-9);

    // A hand pan switches it off; the next tick stops the timer.
    Puntero.Modo_Mano = -1;
    r.TimerXY_Timer();
    EXPECT_EQ(Desplaza_Continuo.chkMover, 0);
    Puntero.Modo_Mano = 0;
    r.TimerXY_Timer();
    EXPECT_FALSE(r.TimerXY->isActive());

    // Switched off from the menu, the timer stops at once.
    Menu_Raton_Elige(QStringLiteral("mn_Raton1_Scrool"));
    r.TimerXY->start();
    Menu_Raton_Elige(QStringLiteral("mn_Raton1_Scrool"));
    EXPECT_FALSE(r.TimerXY->isActive());
}
