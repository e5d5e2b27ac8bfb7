// The view tools as a user meets them in the real main window: the zoom window by two clicks
// with its box following the cursor, zoom by clicks and the pan tool, each ended by Esc on the
// drawing.
#include "commands/despachador.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "view/papel.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "view/desplazamiento.h"
#include "view/transformaciones.h"

#include "obra_en_ventana.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

class Zoom_Extremo : public Clics_En_Ventana {};

TEST_F(Zoom_Extremo, VentanaDeZoomPorDosClicsLlenaElDibujo) {
    Punto_crea(QStringLiteral("1"), 10, 10, 0, QString(), 0);
    Vista_Conocida();
    const QPoint a = pixel(10, 10), b = pixel(60, 30);
    Ejecuta_Orden(QStringLiteral("1813"));
    ASSERT_EQ(Puntero.Modo_Zoom_Ventana, -1);
    clic(a);
    ASSERT_EQ(Ventanas.Zoom_Pendiente, -1);
    QTest::mouseMove(f.draw, b);
    EXPECT_NEAR(Ventanas.Zoom_X2, Papel_a_Dibujo_X(b.x()), 1e-9) << "the box follows the cursor";
    const auto& v = W.Vista_Estado;
    const double x1 = Papel_a_Dibujo_X(a.x()), x2 = Papel_a_Dibujo_X(b.x());
    clic(b);
    EXPECT_EQ(Puntero.Modo_Zoom_Ventana, 0) << "one zoom ends the mode";
    EXPECT_EQ(Ventanas.Zoom_Pendiente, 0);
    // Wider than tall: fitted by its width, its left edge at the picture's left.
    EXPECT_NEAR(v.Escala, (x2 - x1) / v.Ancho_Pantalla, 1e-9);
    EXPECT_NEAR(v.X0, x1, 1e-9);
    // A click now is an ordinary click again: the view stays.
    const double escala = v.Escala;
    clic(pixel(v.X0 + 5 * escala, v.Y0 + 5 * escala));
    EXPECT_EQ(v.Escala, escala);
}

TEST_F(Zoom_Extremo, EscapeTerminaLosModosDeZoomYMano) {
    Punto_crea(QStringLiteral("1"), 10, 10, 0, QString(), 0);
    Vista_Conocida();
    const double antes = W.Vista_Estado.Escala;
    Ejecuta_Orden(QStringLiteral("1811"));
    clic(pixel(20, 20));
    EXPECT_LT(W.Vista_Estado.Escala, antes) << "a click of the zoom-in tool zooms in";
    QTest::keyClick(f.draw, Qt::Key_Escape);
    EXPECT_EQ(Puntero.Modo_Zoom_Clic, 0);

    Ejecuta_Orden(QStringLiteral("1813"));
    QTest::keyClick(f.draw, Qt::Key_Escape);
    EXPECT_EQ(Puntero.Modo_Zoom_Ventana, 0);

    Ejecuta_Orden(QStringLiteral("1815"));
    EXPECT_EQ(Puntero.Modo_Mano, -1);
    QTest::keyClick(f.draw, Qt::Key_Escape);
    EXPECT_EQ(Puntero.Modo_Mano, 0);
}

} // namespace
