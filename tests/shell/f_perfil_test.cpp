// The quick-profile window on the main window.
#include "road/perfil_barra.h"
#include "road/perfil_ventana.h"
#include "ventana_abierta.h"

#include <QCoreApplication>
#include <QRect>
#include <gtest/gtest.h>

using namespace qlm;

class FPerfil : public Ventana_Abierta {};

// Opened for the first time the window lies over the drawing's bottom left corner, not over the
// menu and the icon bars.
TEST_F(FPerfil, FirstOpensOverTheDrawing) {
    CargaBarra();
    QCoreApplication::processEvents();
    const QWidget* v = f.findChild<QWidget*>(QStringLiteral("f_Perfil"));
    const QWidget* d = f.findChild<QWidget*>(QStringLiteral("draw"));
    ASSERT_NE(v, nullptr);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(v->isVisible());
    const QRect zona(d->mapToGlobal(QPoint(0, 0)), d->size());
    EXPECT_TRUE(zona.contains(v->geometry().topLeft())) << v->x() << "," << v->y();
    EXPECT_TRUE(zona.contains(v->geometry().bottomLeft())) << v->x() << "," << v->y() + v->height();
    descargaBarra();
}
