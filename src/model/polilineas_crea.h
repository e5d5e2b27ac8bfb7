// Polyline constructors of the active drawing and the small queries on polyline kinds.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Appends a polyline of n vertices (all 0, kind 0, colour 0); layer 0 means the current layer
// (CapaActual, first set to NCapas when it is 0 or above NCapas). Nothing when n < 2.
void Poli_crea(int32_t n, int32_t capa);

// Appends the two-vertex polyline a-b of the given kind. A layer outside 1..NCapas is replaced by
// CapaActual and written back. Nothing when a or b is above NPuntos.
void Poli_crea_LINEA(int32_t a, int32_t b, int32_t& capa, int32_t tipo);

// Appends the closed polyline f, f+1, ..., l, f on the current layer.
void Poli_crea_de_rango(int32_t f, int32_t l);

// Appends new points at X, Y, Z (1..n) and a polyline through them, closed on its first point
// when the first and last triples are equal. Nothing when n < 2.
void Poli_crea_con_XYZ(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z);

// Appends n points (arrays 1..n).
void Ptos_Anexa(int32_t n, const Arreglo<QString>& numeros, const Arreglo<double>& X, const Arreglo<double>& Y,
                const Arreglo<double>& Z, const Arreglo<QString>& codigos, const Arreglo<int32_t>& capas);

// True when polyline i is closed: same first and last point, or both at exactly the same X and Y.
// Any failure of the test answers true.
bool Pol_Cerrada_XY(int32_t i);

// "<name of its kind>", or "" for a kind without a name.
QString Pol_Tipo_Nombre(int32_t i);
// The name of a kind code ("" when it has none).
QString Pol_Tipo_Nombre_De(int32_t tipo);

// True when some polyline of 2 or more vertices has kind k; damaged vertex arrays mark the
// polyline check pending.
bool Pol_Busca_por_Tipo(int32_t k);

} // namespace qlm
