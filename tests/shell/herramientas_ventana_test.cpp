// The side panel's view tabs and the status labels, pressed in the real window.
#include "commands/info_rapida.h"
#include "shell/shell_estado.h"
#include "ventana_abierta.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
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
