// The point grid the pickers search.
#pragma once

namespace qlm {

struct Cache_Puntos;

// The point grid for the arrays as they are, or null when the scan is to be used: below the
// threshold, or, with `aparte` (during a mouse move), while the grid is being built aside (a
// million points take a quarter of a second, which the pointer would otherwise wait for after
// every command).
Cache_Puntos* Puntos_Indice_Vigente(bool aparte);

} // namespace qlm
