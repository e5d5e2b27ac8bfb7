// The capture panel: the steps of a capture (points and polylines to take), each with what was
// taken, docked beside the drawing while the capture runs.
#pragma once

class QMainWindow;

namespace qlm {

// Shows the panel with the capture's steps, or hides it when no capture runs.
void Panel_Captura_Refresca(QMainWindow* ventana);

} // namespace qlm
