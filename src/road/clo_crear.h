// The regeneration of the linear work after an edit: the current axis is always computed and
// drawn again; its cross sections, and the typical sections fitted on them, are rebuilt only when
// the axis polyline (or, in the earthwork mode, the grade line) changed since the last full run.
#pragma once

#include <cstdint>

namespace qlm {

// `n` 0 regenerates the current axis; a polyline index above 0 is one that has just become an
// axis or a platform (only the bookkeeping is done). `Cancelado` comes back -1 when the user
// cancelled the cross sections; the next regeneration then rebuilds them.
void Clo_CREAR(int32_t n, int16_t& Cancelado);

// The full redraw asks for the regeneration here: it runs once the paint in progress has ended
// (at once when there is no event loop to come back to).
void Clo_CREAR_Despues();

// A work was opened: the linear work of the former one is forgotten, the first regeneration
// keeps the sections the opened work holds, and the superelevation settings and the switches of
// the linear work are those of the opened work (or the store's where it has none).
void Eje_Trabajo_Abierto();

} // namespace qlm
