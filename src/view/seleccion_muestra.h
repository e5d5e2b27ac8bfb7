// How the selection and the cross-hair show on the screen: the cross-hair's preference and lines,
// whether anything is selected, and the properties panel kept to the selection's counts.
#pragma once

#include <cstdint>

namespace qlm {

// The user's cross-hair switch: shows (-1) or hides (0) the cross-hair lines and keeps the
// choice as the preference saved at exit.
void Cursor(int16_t estado);
// Shows or hides the cross-hair lines for the time of an operation (hover marks, selection and
// zoom windows), leaving the user's preference as it is.
void Cruz_Muestra(bool visible);
// True when any of the four lists is not empty.
bool Hay_Seleccion();
// Refreshes the properties panel when the counts changed; clears it when nothing is selected.
void MOSTRAR_PROPIEDADES();
// The screen shows the selection as it is, run when a command or a click is done: marks of a
// selection dropped while they were on the picture go (the light redraw paints it without
// them), and the properties panel shows the selection's counts.
void Seleccion_Al_Dia();

} // namespace qlm
