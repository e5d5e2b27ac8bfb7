// The composition root's wiring: the services that lower layers declare and higher ones carry
// out (the Qt dialogs, what the exchange formats ask of the road and terrain commands, what the
// work and the subsystems ask of the command machinery). Called once at start-up, before the
// window is built, by the program and by every program of the build that runs its commands.
#pragma once

namespace qlm {

void Servicios_Conecta();

} // namespace qlm
