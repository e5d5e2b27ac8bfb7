// Point and triangle edits that keep the pickers' grids in step instead of leaving them to be
// rebuilt (see Edicion_Puntos and Edicion_Restauro in work/sel_indices.h).
#pragma once

#include "work/sel_indices.h"

#include <cstdint>
#include <memory>
#include <span>

namespace qlm {

// `triangulos`: the edit changes the triangle arrays as well (an undo step), so the triangle grids
// let go of those copies too.
Edicion_Puntos Edicion_Puntos_Empieza(bool triangulos = false);
// Point i moved from (x0, y0) to where the arrays now hold it.
void Edicion_Puntos_Movido(Edicion_Puntos& e, int32_t i, double x0, double y0);
// Points desde..NPuntos were appended.
void Edicion_Puntos_Anadidos(Edicion_Puntos& e, int32_t desde);
// Points deleted and renumbered: point i is now nuevo_punto[i] (0: deleted). Triangles renumbered
// likewise (-1: deleted), or, with an empty table, changed in other ways; polylines changed.
void Edicion_Puntos_Renumerados(Edicion_Puntos& e, std::span<const int32_t> nuevo_punto,
                                std::span<const int32_t> nuevo_triangulo);
// A step of the undo ring applied (forward: the points and triangles it names deleted; back:
// put back where they were); the grids renumber theirs and take the boxes of those put back.
void Edicion_Puntos_Paso(Edicion_Puntos& e, const std::shared_ptr<const Paso_Puntos>& p, bool adelante);
void Edicion_Puntos_Termina(const Edicion_Puntos& e);

// A triangle edit in place (the breakline engine): begun before the triangle arrays change, it
// notes whether the triangle grids follow the arrays and lets go of their copies, so the edit
// writes in place; after the change the grids take in the slots written or added (ascending) and
// the arrays again. A grid that did not follow is dropped.
bool Edicion_Triangulos_Empieza();
void Edicion_Triangulos_Termina(bool seguia, std::span<const int32_t> cambiados);

// Begun before the working arrays are replaced whole, ended after (see Edicion_Restauro).
Edicion_Restauro Edicion_Restaura_Empieza();
void Edicion_Restaura_Termina(const Edicion_Restauro& e);

// Moves point i (1..NPuntos) to (x, y), keeping the pickers' grids in step; the move is a step
// of the undo ring. The second form sets its height too.
void Punto_Coloca(int32_t i, double x, double y);
void Punto_Coloca(int32_t i, double x, double y, double z);

} // namespace qlm
