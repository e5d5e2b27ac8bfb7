// The composition root's wiring: the services that lower layers declare and higher ones carry
// out (what the redraws ask of the subsystems, the Qt dialogs, what the exchange formats ask of
// the road and terrain commands, what the work and the subsystems ask of the command machinery).
// Called once at start-up, before the window is built, by the program and by every program of the
// build that runs its commands.
#pragma once

namespace qlm {

void Servicios_Conecta();

// Only what the work and the subsystems ask of the command machinery and of the pickers' grids
// (no dialog): what a program that runs the commands without the window needs, as the
// benchmarks do. Servicios_Conecta connects these too.
void Servicios_Ordenes_Conecta();

// Only what opening, loading, packing and cleaning the work ask of the view, the work tree, the
// layers, the contours and the linear work (no dialog), for the same programs. Servicios_Conecta
// connects these too.
void Servicios_Trabajo_Conecta();

} // namespace qlm
