// Opening and closing the 3D view of the active plan drawing, and its rotate-with-the-mouse mode.
#pragma once

#include "core/registros.h"

#include <cstdint>

namespace qlm {

// The open/close command: 0 opens the view, or closes it when it is open; -1 always opens.
// Opening needs 3 points and a plan drawing, and tells so otherwise.
void Vision_3D(int16_t modo);

// Enters the view: 0 the full entry (snapshot of the plan, rotate mode on, window changes, refit);
// -1 the quick re-entry after a command added to the model (projection and a full redraw only).
void Dibuja_3D_activa(int16_t no_hagas);

// Leaves the view: 0 the full leave (the plan view comes back as it was, window restored, full
// redraw); -1 the quick leave that a quick re-entry follows. The view settings are stored in the
// drawing either way.
void Dibuja_3D_desactiva(int16_t no_hagas);

// After a drawing was unpacked while the view is on (undo, a drawing switch), `previa` being the
// view shown before: a plan drawing stays shown in the view as it was framed, its texts hidden,
// its own plan view kept for closing; any other kind, or one of fewer than 3 points, closes the
// view, keeping its own plan view. Walks over many drawings only mark the projection as due.
void En3D_Dibujo_Desempaquetado(const Vista_Estado& previa);

// The plan picture kept while the view is open and put back when it closes.
void Dibujo_copia_1();
void Dibujo_repon_1();

// Rotate mode: 1 on, -1 off, 0 toggles. Off puts back the angles of the last drag anchor.
void En3D_Rotar_Raton(int16_t modo);
// Rotate mode alone: -1 on, 0 toggles (nothing while the view is off). The angles stay.
void Vista3D_Mano_Cambia(int16_t modo);
// Rotate mode on again after deleting or moving the selection, when nothing is selected.
void Vista3D_Mano_Activa();
// Before deleting or moving the selection in the view with nothing selected: the Esc key.
void Vista3D_Escape();

} // namespace qlm
