// The balancing's progress frame in the real window: hidden until the balancing shows it, its
// text and its bar written through the window's named controls.
#include "work/ventana.h"
#include "ventana_abierta.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace qlm;

using Marco_Compensa = Ventana_Abierta;

TEST_F(Marco_Compensa, TextoYBarraPorSusNombres) {
    auto* marco = f.findChild<QWidget*>(QStringLiteral("Frame7"));
    auto* texto = f.findChild<QLabel*>(QStringLiteral("Label3"));
    auto* barra = f.findChild<QProgressBar*>(QStringLiteral("ProgressBar2"));
    ASSERT_TRUE(marco && texto && barra);
    EXPECT_FALSE(marco->isVisible());
    IVentana& v = f;
    v.Control_Visible(QStringLiteral("Frame7"), true);
    v.Control_Texto(QStringLiteral("Label3"), QStringLiteral("VOLUMENES PLATAFORMA:"));
    v.Control_Progreso(QStringLiteral("ProgressBar2"), 13, 41);
    EXPECT_TRUE(marco->isVisible());
    EXPECT_EQ(texto->text(), QStringLiteral("VOLUMENES PLATAFORMA:"));
    EXPECT_EQ(barra->maximum(), 41);
    EXPECT_EQ(barra->value(), 13);
    // A value past the end holds at the end.
    v.Control_Progreso(QStringLiteral("ProgressBar2"), 50, 41);
    EXPECT_EQ(barra->value(), 41);
    v.Control_Visible(QStringLiteral("Frame7"), false);
    EXPECT_FALSE(marco->isVisible());
}

// The window finds a named control once and keeps it: a control that goes leaves nothing behind
// to write to, one that comes in its place (or takes the name) is the one written, and one that
// gives up the name or leaves the window is no longer written.
TEST_F(Marco_Compensa, UnControlQueSeVaYVuelve) {
    IVentana& v = f;
    auto* primero = new QLabel(&f);
    primero->setObjectName(QStringLiteral("Control_Prueba"));
    v.Control_Texto(QStringLiteral("Control_Prueba"), QStringLiteral("uno"));
    EXPECT_EQ(primero->text(), QStringLiteral("uno"));
    delete primero;
    v.Control_Texto(QStringLiteral("Control_Prueba"), QStringLiteral("nadie"));
    auto* segundo = new QLabel(f.fradraw);
    segundo->setObjectName(QStringLiteral("Control_Prueba"));
    v.Control_Texto(QStringLiteral("Control_Prueba"), QStringLiteral("dos"));
    EXPECT_EQ(segundo->text(), QStringLiteral("dos"));
    // Renamed: the name now belongs to another control.
    auto* tercero = new QLabel(&f);
    tercero->setObjectName(QStringLiteral("Control_Otro"));
    segundo->setObjectName(QStringLiteral("Control_Viejo"));
    tercero->setObjectName(QStringLiteral("Control_Prueba"));
    v.Control_Texto(QStringLiteral("Control_Prueba"), QStringLiteral("tres"));
    EXPECT_EQ(tercero->text(), QStringLiteral("tres"));
    EXPECT_EQ(segundo->text(), QStringLiteral("dos"));
    // Taken out of the window: no longer one of its controls.
    tercero->setParent(nullptr);
    v.Control_Texto(QStringLiteral("Control_Prueba"), QStringLiteral("cuatro"));
    EXPECT_EQ(tercero->text(), QStringLiteral("tres"));
    delete tercero;
    delete segundo;
}
