// The keyboard of the main window: menu shortcuts, the fixed keys (pan, zoom, repeat, cancel,
// help, drawing navigation, stepping through the entities under the cursor) and the Esc cascade.
// Keys are Windows virtual-key codes so the key tables read as written; Tecla_VK maps Qt keys.
#pragma once

#include <Qt>

namespace qlm {

// Key-down of the main window. `KeyCode` becomes 0 when the key was used; `Shift` becomes 15
// when the key only ended a zoom or pan tool.
void Form_KeyDown(int& KeyCode, int& Shift);

// Whether an interactive command waits for clicks (a keyword, or the point-entry modes of the
// polyline and shape commands).
bool Orden_Pendiente();
// Ends the pending interactive command and redraws: Esc, Enter and the right button all end a
// command this way.
void Orden_Pendiente_Termina();

// The "Cancelar" entry of the mouse menu (also the polyline window's "terminaPol"): the pending
// keyword ends, the 3D mouse rotation stops, Esc goes through the key handling and, unless that
// only ended a zoom or pan tool, the command ends with a redraw. Every step runs even when one
// before it fails.
void mn_Raton1_Cancelar_Click();

// The virtual-key code of a Qt key (0 when it has none). Keypad digits give 96..105.
int Tecla_VK(int qt_tecla, Qt::KeyboardModifiers modificadores);

} // namespace qlm
