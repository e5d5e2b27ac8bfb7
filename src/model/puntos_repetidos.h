// Repeated points: points within a search precision of an earlier point, in plan or in space,
// are merged into the point kept (polylines and triangles redirected, code and height inherited)
// and deleted. Points coded "BIM" are never removed.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

// The points 1..NPuntos of `t` in the order their places are searched: ascending X, equal X in
// the order of their numbers (orden(1..n), element 0 holding 0). The first point of a place in it
// is the one kept, here as in the fast triangulation's filter.
Arreglo<int32_t> Repetidos_Orden(const Trabajo& t);

// Kernel: for each point 1..NPuntos, 0 when it is kept, else the kept point it repeats. Points are
// visited in the order of Repetidos_Orden; each unmarked point that is not "BIM" scans the
// following unmarked points until one lies more than `precision` further in X, and marks those
// within `precision` (plan distance, or in space when `en3d`). The same result as comparing every
// pair in that order, without visiting the points already marked.
std::vector<int32_t> Repetidos_Busca(const Trabajo& t, double precision, bool en3d);
// The same with an X order already at hand (that of Repetidos_Orden, or one that steps back in X
// by less than the precision).
std::vector<int32_t> Repetidos_Busca(const Trabajo& t, double precision, bool en3d, const Arreglo<int32_t>& orden);

// Merges the repeats into their kept points and deletes them. `cuenta` -1 on entry only counts
// the repeats into `cuenta` and changes nothing. A precision of 0 searches at 0.001.
void Puntos_sin_Repetir_3(double& precision, int16_t& en3d, int32_t& cuenta);

// The options dialog: precision and 2D/3D, stored in the settings. `cancela` -1 when cancelled.
void Puntos_Repetidos_Dialogo(int32_t& puntos, int16_t& cancela);

// The settings of the repeated points become a search in space at 0.0001, as a silent merge in
// space leaves them.
void Repetidos_Ajustes_3D();

// Runs passes of the merge until one removes nothing (at most 11). Silent 0: the dialog first and
// a closing message; silent without fixed 2D: the settings become 3D at 0.0001; fixed 2D: plan
// search at 0.001, settings untouched. Returns the mode used (-1 in space, 0 in plan); `en3d` is
// only the callers' wish, which the settings decide.
int16_t Limpiar_3D(int16_t en3d, int16_t silencio, int16_t fijo_2d);

// Sorts pairs (key, value) by key and, unless `solo_ordena` is -1, drops each pair whose key and
// value both lie within 0.001 of the last one kept; n and both arrays come back shortened.
void Ordena_Variant(int32_t& n, Arreglo<double>& claves, Arreglo<double>& valores, int16_t solo_ordena);

} // namespace qlm
