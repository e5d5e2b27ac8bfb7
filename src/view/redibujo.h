// The full redraw of the active drawing: its fixed sequence of labelled steps, with the panels,
// the requested repairs, the entities, marks and overlays, and the linear work of a plan.
#pragma once

#include <cstdint>

namespace qlm {

// Full redraw. `primero` is not consulted; `conserva` -1 paints over the present picture.
void Dibuja(int16_t primero = 0, int16_t conserva = 0);
// Full redraw where the picture is shown; where nothing shows it (no window), only the redraw's
// updates of the work are made, and the picture is painted when it is next asked for.
void Dibuja_Si_Se_Ve();
// While the running full redraw draws a page and yields to the window, a redraw of the screen asked
// for meanwhile (a resize, a repaint, a wheel step) would stop it or move its view half-way: true
// then, and the screen's redraw is kept for after the page (the next redraw of the screen does it).
bool Redibujo_Espera_Pagina();
// The entities panel's counts for a document shown as text: its own (a listing holds no points,
// polylines, contours or blocks), not those the painters left from the drawing shown before.
void Documento_Cuentas();
// Gives the alignment drawings of the linear work their per-axis names.
void Comprueba_Ali();

} // namespace qlm
