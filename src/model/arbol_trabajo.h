// The work tree of drawings.
#pragma once

namespace qlm {

// Repairs the drawings table, then rebuilds the work tree from it and selects the active
// drawing. Runs after every change of the drawings table.
void Arbol_de_Trabajo();

} // namespace qlm
