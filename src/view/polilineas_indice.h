// The polyline grid the pickers search: the boxes of each polyline's segments, built for the
// arrays as they are, aside on a worker thread during a mouse move or after a command.
#pragma once

#include "work/sel_indices.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// Appends the grid boxes of polyline p (one per segment; one for the whole of a shape); false
// when the polyline is damaged.
bool Polilinea_Cajas(const Trabajo& w, int32_t p, std::vector<Rejilla_Cajas::Caja>& cajas);
// The boxes of every polyline of `w` in order, gathered by a few threads from this many polylines
// on (each takes a run of them); false when one is damaged.
inline int32_t Polilineas_Cajas_Hilos_Desde = 4096;
bool Polilineas_Cajas(const Trabajo& w, std::vector<Rejilla_Cajas::Caja>& cajas);
// The same from the arrays given: the points where they are drawn, npuntos of them, and polylines
// 1..npol of `pol` (a build aside reads its own copies).
bool Polilineas_Cajas(std::span<const double> X, std::span<const double> Y, int32_t npuntos, const Arreglo<Poli_Datos>& pol,
                      int32_t npol, std::vector<Rejilla_Cajas::Caja>& cajas);

// The polyline grid for the arrays as they are now, for a caller that can do without it: null
// below the size that takes one, and while it is built on a worker thread (started here when none
// is under way).
Cache_Polilineas* Polilineas_Indice_Sin_Esperar();

// The polyline grid for the arrays as they are, or null when the scan is to be used: below the
// threshold, on damaged polylines, or, with `aparte` (during a mouse move, or right after a
// command), while the grid is being built aside.
Cache_Polilineas* Polilineas_Indice_Vigente(bool aparte);

} // namespace qlm
