// Breaklines forced into the active drawing's terrain model by hand: one segment between two
// points, every side of a polyline, the inside of a closed polyline emptied, a segment between
// two typed point numbers; and the temporary model of chosen points that the band profile uses.
#pragma once

#include "core/arreglo.h"
#include "terrain/motor_rotura.h"

#include <cstdint>

namespace qlm {

// The engine of the active drawing's model: kept while the triangles and the coordinates are
// those it was prepared from, and kept in step (with the pickers' triangle grids) by the edits
// made through it. Forces a-b into the model; on Insertado the triangle arrays hold the new model
// (`diagonal_clasica`: see Motor_Rotura_MDT::Diagonal_Clasica).
Rotura_Resultado Rotura_Fuerza(int32_t a, int32_t b, bool diagonal_clasica = false);
// The engine forgets the model (the next segment prepares it again).
void Rotura_Olvida();

// Forces the segment a-b into the model (the breakline polyline of code 2655 calls it after each
// vertex): contours cleared, progress shown, the menus locked meanwhile.
void MDT_Rotura_Calcula(int32_t a, int32_t b);

// Forces every side of polyline n into the model, then redraws. `forzar` 0 asks for a model of
// more than two triangle slots.
void MDT_Inserta_Polilinea(int32_t n, int16_t forzar);

// Forces the sides of closed polyline n into the model and deletes the triangles inside it.
void Pol_Interior_Elimina(int32_t n);

// Asks for two point numbers and forces the segment between them.
void MDT_Ruptura_2P();

// Replaces the triangle arrays with the triangulation of the listed points (indices 1..n) that
// lie on layers that are on and whose band value is not above 1.
void Triangulate(int32_t n, const Arreglo<int32_t>& indices, const Arreglo<double>& banda);

} // namespace qlm
