// The redraw services connected to the routines that carry them out (view/redibujo_servicios.h).
// Servicios_Conecta runs it at start-up; a program that runs the redraws without the rest of the
// wiring (a benchmark) runs it alone.
#pragma once

namespace qlm {

// Sets every entry of Servicios_Redibujo whose routine is built; the other entries are left as
// they are.
void Servicios_Redibujo_Conecta();

} // namespace qlm
