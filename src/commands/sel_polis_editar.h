// The polyline table editor command: the polyline and layer tables go to the editor, what comes
// back is checked and written, then the layer list and the picture are brought up to date.
#pragma once

#include "platform/tabla_polilineas.h"

#include <QString>

namespace qlm {

// Command 2243.
void Polis_Editar();

// The active drawing's polylines and layers as the editor shows them.
Tabla_Polilineas Tabla_Polilineas_Lee();
// Checks an edited table against the drawing: "" when it may be written, else what is wrong.
QString Tabla_Polilineas_Fallo(const Tabla_Polilineas& t);

} // namespace qlm
