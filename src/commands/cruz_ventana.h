// Small operations of the drawing surface: the cross-hair, the selection rectangle, clearing the
// prompt, the undo snapshot of the engine and the three-point triangle step.
#pragma once

#include <cstdint>

namespace qlm {

// Shows the cross-hair arms, 50 pixels each side of (x, y). Positions within 50 of the 16-bit
// limits cannot be drawn (overflow).
void Cursor_Ver(int32_t x, int32_t y);
// Redraws the selection rectangle from its two world corners: dragged to the left (or straight
// up or down) it is a crossing (green, dotted), to the right a window (blue, solid).
void Ventana_Seleccion_Dibuja();
// Clear the prompt: the first also ends the keyword; the second keeps the label shown.
void Informa_Limpia();
void Informa_Limpia2();
// Undo snapshot of the active drawing.
void Deshacer_Orden();
// One click of the three-point triangle command with the point picked.
void Triangulo_Crea_3P(int32_t punto);

} // namespace qlm
