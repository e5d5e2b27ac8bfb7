// Dragging a control with the mouse: the press keeps where on the control the cursor grabbed
// it, each move puts the control back under the cursor with the same offset. Positions in twips
// (15 to the pixel), the cursor in screen pixels.
#pragma once

#include "core/estado.h"

#include <QPoint>
#include <cstdint>
#include <functional>

namespace qlm {

// A control's place in its container, in twips.
struct Control_Posicion {
    int32_t Left = 0, Top = 0;
    bool Al_Frente = false;                // brought before its siblings by the press
};

inline constexpr int32_t Twips_Por_Pixel = 15;

// The grab offset of the control being dragged (one for the program: one drag at a time).
struct Arrastre_Datos {
    int32_t DX = 0, DY = 0;                // twips
    Control_Posicion Area;                 // the drawing area
    std::function<QPoint()> Fuente;        // cursor source (tests)
};
inline Arrastre_Datos Arrastre;
inline const Reinicio_Registrado Arrastre_reinicio{[] { Arrastre = Arrastre_Datos{}; }};

// The drawing area as a draggable control (the window mirrors its place).
Control_Posicion& Area_Control();

void Mueve_CtrlSeleccionar(int& boton, Control_Posicion& control);
void Mueve_CtrlMover(int& boton, int& banderas, Control_Posicion& control);

// The cursor's screen position in pixels; tests replace the source (nullptr restores it).
QPoint Raton_Pantalla_Pos();
void Raton_Pantalla_Fuente_Pon(std::function<QPoint()> fuente);

} // namespace qlm
