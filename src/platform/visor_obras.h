// The work chooser of the running program: a list of works with a preview of the one selected.
#pragma once

#include "platform/dialogos.h"

namespace qlm {

// Shows the chooser modally; the chosen path, or "" when cancelled.
QString Visor_Obras_Muestra(const Peticion_Obra& p);

} // namespace qlm
