// The composition root's wiring: every entry of every seam that lower layers declare and higher
// ones carry out, and the window's Qt dialogs behind the dialog services. The one place that knows
// every layer; called once at start-up, before the window is built, by the program, by the test
// programs' entry point, by the benchmarks and by the fuzzing programs alike (the last three then
// put the scripted dialogs in place of the window's). A debug build stops here, naming them, when
// an entry is left unconnected (Servicios_Sin_Conectar, core/servicio.h).
#pragma once

namespace qlm {

void Servicios_Conecta();

} // namespace qlm
