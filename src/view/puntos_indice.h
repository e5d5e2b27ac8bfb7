// The point grid the pickers search.
#pragma once

namespace qlm {

struct Cache_Puntos;

// The point grid for the arrays as they are, or null when the scan is to be used: below the
// threshold, or, with `aparte` (during a mouse move), while the grid is being built aside (a
// million points take a quarter of a second, which the pointer would otherwise wait for after
// every command).
Cache_Puntos* Puntos_Indice_Vigente(bool aparte);

// A point grid being built aside for the arrays as they are now is waited for and taken (one
// built for arrays changed since is dropped), as Triangulos_Indice_Espera_Aparte does.
void Puntos_Indice_Espera_Aparte();
// The point grid for the arrays as they are now, for a painter that can do without it: null below
// the size that takes one, and while it is built on a worker thread (started here when none is
// under way).
Cache_Puntos* Puntos_Indice_Sin_Esperar();

} // namespace qlm
