// The polyline bar of the main window: shown while a polyline is drawn point by point, its
// buttons send their keys to the polyline bar logic (BPol_Tool).
#pragma once

class QMainWindow;

namespace qlm {

// Shows or hides the bar for the state of the pending command (made on first use).
void Barra_Polilinea_Refresca(QMainWindow* ventana);

} // namespace qlm
