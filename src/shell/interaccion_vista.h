// Connects the main window to the interactive commands.
#pragma once

class QPainter;

namespace qlm {

class F_qlm;

// The drawing area's mouse and keys go to the engine; the coordinate strip is built.
void Interaccion_Conecta(F_qlm& v);
// Paints the engine's marks (rubber line, guide lines, cross-hair, selection rectangle, marker).
void Interaccion_Pinta(QPainter& p);

} // namespace qlm
