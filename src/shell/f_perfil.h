// The quick-profile window on screen: the floating window "Perfil  rápido:" with its six buttons,
// the statistics, the profile picture and the read-out over it. It only shows the model of
// road/perfil_ventana.h and reports resizes, mouse moves, buttons, Esc and closing back to it.
#pragma once

namespace qlm {

class F_qlm;

// Creates the window for the main window (hidden until a profile is shown), installs it as the
// quick-profile window, and paints the plan marker of the profile read-out over the drawing.
void Perfil_Conecta(F_qlm& v);

} // namespace qlm
