// The side panel's view tabs and the status labels, pressed in the real window.
#include "commands/info_rapida.h"
#include "commands/tarjeta.h"
#include "shell/barras_iconos.h"
#include "shell/icono_boton.h"
#include "shell/panel_entidades.h"
#include "model/shell_estado.h"
#include "ventana_abierta.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qlm;

class HerramientasVentana : public Ventana_Abierta {};

// A view tab marks exactly itself among the four views; the closing tab is never marked.
// A click on a status label hides the hover information at once.
TEST_F(HerramientasVentana, ViewTabsMarkOnlyThePressedViewAndStatusLabelsHideTheHoverInformation) {
    auto tab = [&](int n) { return f.findChild<QPushButton*>(QStringLiteral("IcoM1_%1").arg(n)); };
    for (int n : {0, 1, 2, 7, 3}) ASSERT_NE(tab(n), nullptr) << n;
    EXPECT_FALSE(tab(3)->isCheckable());
    for (int pulsado : {1, 7, 2, 0}) {
        tab(pulsado)->click();
        EXPECT_EQ(Shell.Modo_Panel, pulsado);
        for (int n : {0, 1, 2, 7}) EXPECT_EQ(tab(n)->isChecked(), n == pulsado) << pulsado << " " << n;
    }

    Info.Visible = true;
    Info.Reloj = true;
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(f.LabXYZ[2], &suelta);
    EXPECT_FALSE(Info.Visible);
    EXPECT_FALSE(Info.Reloj);
}

// A side-panel tool icon arms its tip once, left of the side panel and level with the icon; the
// tip shows a second later, a leave hides it, entering the same icon again arms nothing until
// another icon was entered, and a right press shows the last tip at its fixed place.
TEST_F(HerramientasVentana, AToolIconsTipIsArmedOnceAndPlacedBesideItsFrame) {
    Barras_Iconos* barras = f.Iconos;
    ASSERT_NE(barras, nullptr);
    IcoN* b = f.Enti->Ico2.at(2);
    QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent sale(QEvent::Leave);
    QCoreApplication::sendEvent(b, &entra);
    EXPECT_TRUE(barras->Timer2->isActive());
    EXPECT_EQ(barras->Ayuda_Clave, QStringLiteral("9301"));
    EXPECT_DOUBLE_EQ(Tarjeta.Left, f.fraLateral->x() * 15.0 - Tarjeta.Width - 400);
    barras->Timer2_Timer();
    EXPECT_TRUE(Tarjeta.Visible);
    EXPECT_EQ(Tarjeta.Numero, QStringLiteral("9301"));
    EXPECT_NE(Tarjeta.Titulo, QStringLiteral("Sin definir"));

    QCoreApplication::sendEvent(b, &sale);
    EXPECT_FALSE(Tarjeta.Visible);
    QCoreApplication::sendEvent(b, &entra);
    EXPECT_FALSE(barras->Timer2->isActive());
    QCoreApplication::sendEvent(f.Enti->Ico2.at(7), &entra);
    EXPECT_TRUE(barras->Timer2->isActive());
    QCoreApplication::sendEvent(b, &entra);
    EXPECT_TRUE(barras->Timer2->isActive());

    QMouseEvent derecho(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(b, &derecho);
    EXPECT_TRUE(Tarjeta.Visible);
    EXPECT_DOUBLE_EQ(Tarjeta.Left, 3550);
    EXPECT_DOUBLE_EQ(Tarjeta.Top, 3550);
}
