// The continuous pan: while it is on, the view keeps moving towards the side where the cursor
// stands away from a reference point, by half the offset at every tick, until the cursor comes
// back or the pan is switched off ("Scroll automático" of the drawing's mouse menu).
#pragma once

#include "core/estado.h"

#include <QObject>
#include <cstdint>

class QTimer;
class QWidget;

namespace qlm {

struct Desplaza_Continuo_Estado {
    int16_t chkMover = 0;                  // 1 while the continuous pan is on
    int16_t Raton_Ref_X = 0, Raton_Ref_Y = 0; // the reference: the cursor on the screen, pixels
};

inline Desplaza_Continuo_Estado Desplaza_Continuo;
inline const Reinicio_Registrado Desplaza_Continuo_reinicio{[] { Desplaza_Continuo = Desplaza_Continuo_Estado{}; }};

// One step: the world origin moves by half the cursor's offset (pixels) at that scale (world
// units per pixel); screen Y grows downwards. False when there is no offset (nothing to redraw).
bool Desplaza_Paso(double escala, int dx, int dy, double& x0, double& y0);

// The timer of the pan. The ticks come every 16 ms: the pace the pan was tuned for.
class Reloj_XY : public QObject {
    Q_OBJECT
public:
    Reloj_XY(QWidget* dibujo, QObject* padre);
    // The reference from the cursor's place now.
    static void Cursor_Posicion_Toma();
    // One tick (called by the timer).
    void TimerXY_Timer();
    QTimer* TimerXY = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Switches the pan on or off (the mouse menu's item); off stops the timer.
void Scroll_Automatico_Conmuta();

} // namespace qlm
