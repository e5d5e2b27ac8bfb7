// Vertical curves that run past their neighbours' (or past an end of the line) make a grade line
// that misses its own vertices: every command that computes a grade line names them to the user,
// each once, with its vertex, the stations it runs between, its Kv and the Kv that would fit.
#pragma once

#include "road/rasante_calculo.h"

#include <QString>
#include <vector>

namespace qlm {

// The message naming the overlapping curves; empty when there are none.
QString Solapes_Texto(const std::vector<Acuerdo_Solapado>& s);

// Names the overlapping curves: added once to the messages a boxing batch gathers and shows after
// it (while it runs quiet), else shown in a message box. Nothing when there are none.
void Rasante_Avisa_Solapes(const std::vector<Acuerdo_Solapado>& s);

} // namespace qlm
