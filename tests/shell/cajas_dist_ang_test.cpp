// The distance and angle boxes of the rubber line: hidden on a first run, switched on by 1891,
// placed and filled as the pointer moves, and typed into to place the second point.
#include "commands/despachador.h"
#include "model/dos_punen.h"
#include "view/interaccion.h"
#include "commands/teclado.h"
#include "shell/area_dibujo.h"
#include "ventana_abierta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

void raton(QWidget* w, QEvent::Type t, QPointF p, Qt::MouseButton b = Qt::NoButton) {
    QMouseEvent e(t, p, w->mapToGlobal(p), b, t == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void tecla(QWidget* w, int k, const QString& texto = QString()) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class CajasDistAng : public Ventana_Abierta {};

TEST_F(CajasDistAng, FollowTheRubberLineAndPlaceThePoint) {
    EXPECT_NE(Inter.Goma_Forma, 0) << "a first run shows the guide line only";
    Ejecuta_Orden(QStringLiteral("1891"));
    EXPECT_EQ(Inter.Goma_Forma, 0);
    Ejecuta_Orden(QStringLiteral("2211"));
    QWidget* d = f.draw;
    raton(d, QEvent::MouseMove, {100, 400});
    raton(d, QEvent::MouseButtonPress, {100, 400}, Qt::LeftButton);
    raton(d, QEvent::MouseButtonRelease, {100, 400}, Qt::LeftButton);
    ASSERT_EQ(W.NPuntos, 1);
    raton(d, QEvent::MouseMove, {300, 400});
    QLineEdit* dist = f.TxtDist;
    QLineEdit* ang = f.txtAng;
    ASSERT_TRUE(dist->isVisible());
    EXPECT_TRUE(ang->isVisible());
    EXPECT_EQ(dist->parentWidget(), d);
    EXPECT_EQ(dist->text(), QStringLiteral("20.000"));
    EXPECT_FALSE(ang->text().isEmpty());
    EXPECT_NEAR(dist->geometry().center().x(), Medida.Dist_Caja_X, 1.5);
    EXPECT_NEAR(dist->geometry().center().y(), Medida.Dist_Caja_Y, 1.5);

    // Typed: 5 m, blank to the angle box, 0 (from +X), Enter places the point there.
    dist->setFocus();
    dist->setText(QStringLiteral("5"));
    tecla(dist, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(ang->hasFocus() || QApplication::focusWidget() == nullptr);
    ang->setText(QStringLiteral("0"));
    tecla(ang, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(W.NPuntos, 2);
    EXPECT_NEAR(W.PtoX[2] - W.PtoX[1], 5, 1e-6);
    EXPECT_NEAR(W.PtoY[2], W.PtoY[1], 1e-6);

    // Esc ends the command: the boxes go.
    int k = 27, m = 0;
    Form_KeyDown(k, m);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dist->isVisible());
}
