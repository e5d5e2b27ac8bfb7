// The linear-work panel of the main window: a framed text at the top right of the drawing area
// with its two icons, filled by the redraws and answering clicks.
#pragma once

class QWidget;

namespace qlm {

// Makes the panel (hidden) over the drawing frame `marco`.
void Panel_Obra_Ventana_Crea(QWidget* marco);

} // namespace qlm
