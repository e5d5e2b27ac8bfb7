// Thinning of the active points before the fast triangulation: the points in X order, and a
// sweep that drops every point within the filter distance of a point kept before it.
#pragma once

#include "core/arreglo.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

// indice(1..n) = the active points in ascending X (upper bound n; 0 when none is active).
void Ordena_Index_en_X(Arreglo<int32_t>& indice);

// Drops, in X order, every point within `d` (plan) of a point kept before it; indice(1..kept)
// then holds the kept points in X order. Opens the long-process bracket and leaves it open for
// the caller.
void Remdups(int32_t& kept, Arreglo<int32_t>& indice, double d);

// The two above as the fast method's use flags: usados(0..NPuntos), -1 for one point of each place
// (a kept point with the points dropped for it): the kept one, or when it has no height (Z = 0)
// the first of the place in X order that has one. Returns their number (also in `kept`). `fuera`,
// when given, receives each active point left out with the point flagged at its place.
int32_t Puntos_sin_Repetir_Activados(Arreglo<int16_t>& usados, double d, int32_t& kept,
                                     std::vector<std::pair<int32_t, int32_t>>* fuera = nullptr);

} // namespace qlm

namespace qlm {

// Commands 2129 (modo 0: delete) and 2172 (modo -1: move to a new switched-off layer): the active
// points within `distancia` of a point kept before them in X order. A distance of 0 asks for it
// (and then asks for confirmation); polyline vertices are never filtered.
void Filtra_Puntos(double distancia, int16_t modo);

} // namespace qlm
