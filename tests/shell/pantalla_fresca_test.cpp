// After every command the drawing area shows what a full redraw of the same work shows: nothing
// left behind, nothing missing.
#include "ajustes_limpios.h"
#include "commands/despachador.h"
#include "commands/interaccion.h"
#include "core/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/transformaciones.h"

#include <QCoreApplication>
#include <QImage>
#include <functional>

using namespace qlm;

namespace {

class PantallaFresca : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.resize(1200, 800);
        f.show();
        QCoreApplication::processEvents();
        prueba::Guion().obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top"));
        Ejecuta_Orden(QStringLiteral("1399"));
        QCoreApplication::processEvents();
        ASSERT_EQ(W.NPuntos, 54);
    }
    QImage pantalla() {
        QCoreApplication::processEvents();
        return f.draw->grab().toImage();
    }
    // Pixels that differ between the screen as the command left it and a full redraw.
    int diferencia() {
        const QImage antes = pantalla();
        Dibuja(0, 0);
        const QImage despues = pantalla();
        int n = 0;
        for (int y = 0; y < antes.height(); ++y)
            for (int x = 0; x < antes.width(); ++x) n += antes.pixel(x, y) != despues.pixel(x, y);
        if (n && qEnvironmentVariableIsSet("QLM_VOLCADO")) {
            static int k = 0;
            antes.save(QStringLiteral("/tmp/pf_%1_antes.png").arg(k));
            despues.save(QStringLiteral("/tmp/pf_%1_despues.png").arg(k++));
        }
        return n;
    }
    void clic(double x, double y, int boton = 1) {
        const double px = Pantalla_X(x), py = Pantalla_Y(y);
        f.draw->Al_Mover(0, 0, px, py);
        f.draw->Al_Bajar(boton, 0, px, py);
        f.draw->Al_Subir(boton, 0, px, py);
    }
    F_qlm f;
};

} // namespace

TEST_F(PantallaFresca, EachCommandLeavesTheScreenAsAFullRedraw) {
    auto& g = prueba::Guion();
    const double x0 = W.PtoX[1], y0 = W.PtoY[1];
    const std::vector<std::pair<const char*, std::function<void()>>> pasos = {
        {"layers inverted", [] { Ejecuta_Orden(QStringLiteral("2462")); }},
        {"layers inverted back", [] { Ejecuta_Orden(QStringLiteral("2462")); }},
        {"typed point",
         [&] {
             g.entradas.push_back(QStringLiteral("%1 %2 700").arg(x0 + 7, 0, 'f', 3).arg(y0 + 9, 0, 'f', 3));
             Ejecuta_Orden(QStringLiteral("2115"));
         }},
        {"polyline by clicks ended with the right button",
         [&] {
             Ejecuta_Orden(QStringLiteral("2211"));
             clic(x0 + 20, y0 + 20);
             clic(x0 + 40, y0 + 20);
             clic(x0 + 40, y0 + 40);
             clic(x0 + 60, y0 + 60, 2);
         }},
        {"zoom to all", [] { Ejecuta_Orden(QStringLiteral("1814")); }},
    };
    for (const auto& [nombre, paso] : pasos) {
        paso();
        // A few pixels of anti-aliased edges may differ where a painter drew over a text.
        EXPECT_LE(diferencia(), 4) << nombre;
        EXPECT_FALSE(Inter.Linea_2P.Visible) << nombre;
    }
    // The pointer leaves the drawing for the menu: the cross-hair does not stay behind.
    f.draw->Al_Mover(0, 0, 100, 100);
    ASSERT_TRUE(Inter.Cruz_H.Visible);
    QEvent sale(QEvent::Leave);
    QCoreApplication::sendEvent(f.draw, &sale);
    EXPECT_FALSE(Inter.Cruz_H.Visible);
    EXPECT_FALSE(Inter.Cruz_V.Visible);
}

// The scale bar lies under the points and stays through a light redraw.
TEST_F(PantallaFresca, ScaleBarUnderThePointsAndKeptByALightRedraw) {
    Dibuja(0, 0);
    const QImage entero = pantalla();
    Dibuja_1(0);
    const QImage ligero = pantalla();
    // Bottom-left corner, where the bar lies: the same in both.
    const QRect barra(0, entero.height() - 90, entero.width() / 3, 90);
    int n = 0;
    for (int y = barra.top(); y <= barra.bottom(); ++y)
        for (int x = barra.left(); x <= barra.right(); ++x) n += entero.pixel(x, y) != ligero.pixel(x, y);
    EXPECT_LT(n, 40);
    int azul = 0;
    for (int y = barra.top(); y <= barra.bottom(); ++y)
        for (int x = barra.left(); x <= barra.right(); ++x) azul += ligero.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(azul, 100);
}
