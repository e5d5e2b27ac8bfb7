/*
 * Moves the view by timer while the continuous pan is on. Mouse moves over the drawing renew the
 * reference point and start the timer; each tick compares the cursor with that point and shifts
 * the view origin. The flag chkMover governs both, and clearing it lets the next tick stop the
 * timer.
 */
#include "shell/desplazamiento_continuo.h"

#include "core/estado.h"
#include "shell/barras_iconos.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace qlm {

bool Desplaza_Paso(double escala, int dx, int dy, double& x0, double& y0) {
    if (dx == 0 && dy == 0) return false;
    // At scale 0.5 an offset of 10 to the right and 10 down adds 2.5 to x0 and takes 2.5 from y0.
    x0 += escala * dx / 2;
    y0 -= escala * dy / 2;
    return true;
}

Reloj_XY::Reloj_XY(QWidget* dibujo, QObject* padre) : QObject(padre) {
    TimerXY = new QTimer(this);
    TimerXY->setObjectName(QStringLiteral("TimerXY"));
    TimerXY->setInterval(16);
    connect(TimerXY, &QTimer::timeout, this, [this] { TimerXY_Timer(); });
    if (dibujo) dibujo->installEventFilter(this);
}

void Reloj_XY::Cursor_Posicion_Toma() {
    const QPoint p = QCursor::pos();
    // Limited first, since a coordinate beyond 16 bits would change its value in the cast.
    Desplaza_Continuo.Raton_Ref_X = int16_t(std::clamp(p.x(), -32768, 32767));
    Desplaza_Continuo.Raton_Ref_Y = int16_t(std::clamp(p.y(), -32768, 32767));
}

bool Reloj_XY::eventFilter(QObject*, QEvent* e) {
    // With the pan on, every move over the drawing takes a new reference and starts the ticks.
    if (e->type() == QEvent::MouseMove && Desplaza_Continuo.chkMover != 0) {
        Cursor_Posicion_Toma();
        if (!TimerXY->isActive()) TimerXY->start();
    }
    // False lets the drawing handle the event as well.
    return false;
}

void Reloj_XY::TimerXY_Timer() {
    auto& d = Desplaza_Continuo;
    if (Puntero.Modo_Mano == -1 || Puntero.Arrastrando == -1) {
        // A hand pan or a drag takes over: the continuous pan switches itself off.
        d.chkMover = 0;
        return;
    }
    if (d.chkMover == 0) {
        TimerXY->stop();
        return;
    }
    const QPoint p = QCursor::pos();
    auto& v = W.Vista_Estado;
    if (Desplaza_Paso(v.Escala, p.x() - d.Raton_Ref_X, p.y() - d.Raton_Ref_Y, v.X0, v.Y0)) Dibuja(0, 0);
}

void Scroll_Automatico_Conmuta() {
    auto& d = Desplaza_Continuo;
    d.chkMover = d.chkMover == 0 ? 1 : 0;
    Reloj_XY::Cursor_Posicion_Toma();
    if (Barras_Iconos* b = Barras_Ventana(); b && d.chkMover == 0) b->Reloj()->TimerXY->stop();
}

} // namespace qlm
