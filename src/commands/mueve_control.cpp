/*
 * Drags a control by its grab offset: the press stores cursor minus corner, and each move
 * subtracts it from the new cursor position. The press must therefore come first, on the same
 * control.
 */
#include "commands/mueve_control.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/cede.h"

#include <QCursor>
#include <cmath>

namespace qlm {

namespace {
// Under the default rounding mode, halves go to the even number: 2.5 gives 2.
int32_t redondea(double v) { return int32_t(std::nearbyint(v)); }
} // namespace

Control_Posicion& Area_Control() { return Arrastre.Area; }

QPoint Raton_Pantalla_Pos() { return Arrastre.Fuente ? Arrastre.Fuente() : QCursor::pos(); }
void Raton_Pantalla_Fuente_Pon(std::function<QPoint()> fuente) { Arrastre.Fuente = std::move(fuente); }

void Mueve_CtrlSeleccionar(int& boton, Control_Posicion& control) {
    Guarda_Procedimiento(QStringLiteral("Mueve_CtrlSeleccionar"), [&] {
        if (!(boton & 1)) return;
        const QPoint p = Raton_Pantalla_Pos();
        // Cursor at pixel 100 (1500 twips) and Left 1200 store 300; moving to pixel 110 then gives
        // 1650 - 300 = 1350.
        Arrastre.DX = redondea(double(p.x()) * Twips_Por_Pixel - control.Left);
        Arrastre.DY = redondea(double(p.y()) * Twips_Por_Pixel - control.Top);
        control.Al_Frente = true;
    });
}

void Mueve_CtrlMover(int& boton, int& banderas, Control_Posicion& control) {
    if (!(boton & 1)) return;
    Guarda_Procedimiento(QStringLiteral("Mueve_CtrlMover"), [&] {
        if (banderas & 2) {
            const QPoint p = Raton_Pantalla_Pos();
            const int32_t x = redondea(double(p.x()) * Twips_Por_Pixel);
            const int32_t y = redondea(double(p.y()) * Twips_Por_Pixel);
            control.Left = x - Arrastre.DX;
            control.Top = y - Arrastre.DY;
        }
    });
    // Reached while the button bit is set, even if banderas leaves the control where it was.
    Cede();
}

} // namespace qlm
