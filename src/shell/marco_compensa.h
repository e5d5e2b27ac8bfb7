// The balancing's progress frame over the drawing area: its caption and report ("Label3") and
// its bar ("ProgressBar2"), shown and written through the window's named controls.
#pragma once

class QWidget;

namespace qlm {

// Made hidden, at the top left of `marco`.
void Marco_Compensa_Crea(QWidget* marco);

} // namespace qlm
