// The steps of a command that act on the plan position a click names (view/clic_planta.h).
#pragma once

#include "commands/pasos.h"
#include "view/clic_planta.h"

namespace qlm {

// A step whose click places something on the plan: it gets the plan position the click names,
// and a bare click in the 3D view does not reach it.
Paso_Accion En_Planta(Paso_Accion accion);

// A preview that draws what it shows on the plan (texts, dimensions, labels): it follows the
// pointer only while the plan is on screen, the turned 3D view having no place for it.
Paso_Accion Previa_En_Planta(Paso_Accion accion);

} // namespace qlm
