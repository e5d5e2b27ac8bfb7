/*
 * Checks how panning commands, the vertical scroll bar, the mouse wheel and a drag change the
 * view's origin or zoom factor. Each test starts from a fresh 800 by 600 picture and reads its
 * reference values from the shared view state first, so expectations are relative to that start.
 */
#include "core/estado.h"
#include "view/desplazamiento.h"
#include "work/vista.h"
#include "view/zoom.h"
#include "vista_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {
void plano_de_800x600() {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(800, 600);
    Pic_Dibujo().Redimensiona(800, 600);
    Vista_Refresca();
}
} // namespace

TEST(Desplazamiento, DireccionesDePaneo) {
    plano_de_800x600();
    auto& v = W.Vista_Estado;
    const double x0 = v.X0, y0 = v.Y0, e = v.Escala;
    int redibujos = Vista.Redibujo_Contador;
    Dibujar(5);                            // redraws without moving
    // The local count advances along with the expected one, so the check after 6 and 10 compares
    // with the total that includes this redraw.
    EXPECT_EQ(Vista.Redibujo_Contador, ++redibujos);
    EXPECT_EQ(v.X0, x0);
    for (int d : {6, 10}) Dibujar(d);      // nothing at all
    EXPECT_EQ(Vista.Redibujo_Contador, redibujos);
    Dibujar(3);
    EXPECT_DOUBLE_EQ(v.X0, x0 + 100 * e);
    Dibujar(11);
    EXPECT_DOUBLE_EQ(v.Y0, y0 - 200 * e);
    v.K = 4;
    const double y1 = v.Y0;
    Dibujar(8);                            // still 100 pixels up in a profile
    EXPECT_DOUBLE_EQ(v.Y0, y1 + 100 * e / 4);
}

TEST(Desplazamiento, BarraVerticalVuelveAlCentro) {
    plano_de_800x600();
    Puntero.Raton_X = 400;
    Puntero.Raton_Y = 300;
    const double f = W.Vista_Estado.Factor_Zoom;
    VScroll1_Change(5001);
    EXPECT_EQ(Puntero.VScroll1, 5001);
    VScroll1_Change(5002);
    EXPECT_EQ(Puntero.VScroll1, 5002);
    VScroll1_Change(5003);
    // The third step multiplies the factor by 1.3 like the others, but the bar ends at 5000
    // instead of 5003.
    EXPECT_EQ(Puntero.VScroll1, 5000);
    EXPECT_NEAR(W.Vista_Estado.Factor_Zoom, f * 1.3 * 1.3 * 1.3, 1e-9);
    MWheel2_Rueda(120);                    // one notch forward zooms in
    EXPECT_NEAR(W.Vista_Estado.Factor_Zoom, f * 1.3 * 1.3, 1e-9);
    EXPECT_EQ(Puntero.VScroll1, 5000);
}

TEST(Desplazamiento, ArrastreMueveLaVista) {
    plano_de_800x600();
    auto& v = W.Vista_Estado;
    auto& p = Puntero;
    const double x0 = v.X0, y0 = v.Y0;
    p.Arrastrando = -1;
    p.Arrastre_Inicio_X = p.Cursor_X = 100;
    p.Arrastre_Inicio_Y = p.Cursor_Y = 100;
    const int redibujos = Vista.Redibujo_Contador;
    DRAW_DESPLAZA();                       // no move: no redraw, the drag still ends
    EXPECT_EQ(Vista.Redibujo_Contador, redibujos);
    EXPECT_EQ(p.Arrastrando, 0);
    // The previous call cleared the flag, so a second drag has to raise it again.
    p.Arrastrando = -1;
    p.Cursor_X = 110;
    p.Cursor_Y = 80;
    DRAW_DESPLAZA();
    EXPECT_DOUBLE_EQ(v.X0, x0 - 10 * v.Escala);
    // Screen Y grows downwards: 20 pixels up lowers Y0 by 20 pixels' worth, keeping the grabbed
    // point under the cursor.
    EXPECT_DOUBLE_EQ(v.Y0, y0 - 20 * v.Escala);
    EXPECT_EQ(Vista.Redibujo_Contador, redibujos + 1);
}
