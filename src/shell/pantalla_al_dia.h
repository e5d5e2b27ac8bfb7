// What the screen shows besides the drawing follows the work without waiting for a mouse move or
// a full redraw: once the events of a change are handled, the layer list is brought in date.
#pragma once

namespace qlm {

class F_qlm;

// Every change of the drawing picture schedules, for when the event loop is idle again, the
// refresh of the layer list when it no longer shows the work (commands add points, polylines
// and layers without refilling it). Nothing runs while a command or a redraw is busy: the end
// of the command refreshes it then.
void Pantalla_Al_Dia_Conecta(F_qlm& v);

} // namespace qlm
