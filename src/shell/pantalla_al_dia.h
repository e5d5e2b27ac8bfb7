// What the screen shows besides the drawing follows the work without waiting for a mouse move or
// a full redraw: once a change is on the screen, the layer list and the entities panel are
// brought in date.
#pragma once

namespace qlm {

class F_qlm;

// Each time the drawing area is painted (every change of the picture repaints it), a layer list
// or an entities panel that no longer shows the work (commands add points, polylines, triangles
// and layers without refilling them) is refilled once the events in hand are handled. Nothing runs while a command or a redraw
// is busy: the end of the command refreshes it then.
void Pantalla_Al_Dia_Conecta(F_qlm& v);

} // namespace qlm
