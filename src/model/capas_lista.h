// Keeping the layer list in step with the layer table.
#pragma once

namespace qlm {

// Gives an empty table the layer "Puntos" (on, red, current) and marks the layer list out of
// date: the next mouse press or move on the drawing, or the next full redraw, refills it.
void LISTA_DE_CAPAS();

} // namespace qlm
