// Deleting one point with everything that refers to it by position: the triangles, the polylines
// and the point arrays. The cascade for a point p always runs MDT_elimina_con_pto(p),
// Elimina_pto_de_Pol(p), Elimina_Punto_solo(p) in that order (the first two compare indices with
// p while the arrays still hold it); several points go one by one from the highest index down.
// The kernels work on any drawing's arrays; the procedures on the active drawing report failures.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// Kernels.
// Drops every triangle with vertex p and lowers the vertex indices above p. Nothing happens
// without a terrain model (no triangle, Hay_Triangulos); when no triangle is left NTri becomes -1.
void Triangulos_Quita_Punto(Trabajo& t, int32_t p);
// Removes every occurrence of p from the polylines, lowering the indices above p when `renumera`;
// only polylines on layers that are on (and of 2 vertices or more) when `solo_activas`. Then drops
// every polyline left with fewer than 2 vertices, on every layer, keeping the order.
void Polilineas_Quita_Punto(Trabajo& t, int32_t p, bool renumera, bool solo_activas);
// Removes point p from the seven point arrays (nothing for p outside 1..NPuntos).
void Puntos_Quita_Punto(Trabajo& t, int32_t p);

// Procedures on the active drawing.
void MDT_elimina_con_pto(int32_t p);
void Elimina_pto_de_Pol(int32_t p);
void Elimina_Punto_solo(int32_t p);
void Quita_pto_de_Pol(int32_t p);

// Deletes, after confirmation, the points at height exactly 0 on layers that are on, through the
// selection's delete routine. `hecho` comes back -1 when the deletion went ahead.
void Quita_ptos_con_Z0(int16_t& hecho);
// The command: status text, the deletion, and the contours cleared when points went.
void Orden_Quita_ptos_con_Z0();

} // namespace qlm
