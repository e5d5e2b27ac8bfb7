// One polyline as a whole: dragged with the mouse, shifted by typed increments, retyped as a list
// of point numbers; and every vertex point moved to its polyline's layer. Moving a polyline moves
// its points, so polylines and triangles that share them follow.
#pragma once

#include <cstdint>

namespace qlm {

// Starts the drag of polyline p: the next click is the base point, the mouse then carries it.
void Poli_Mover_Inicia(int32_t p);
// Places the dragged polyline at the pointer (Pto2) relative to the base (Pto1), from the
// positions kept at the start; -1 ends the command.
void Poli_Redibuja_Una(int16_t fin);

// Esc during a drag: the dragged polyline or point goes back where it was.
void Arrastre_Esc();

// The dialog of increments in X, Y and Z for polyline p; each of its points moves once.
void Traslacion_Polilinea(int32_t p);

// The polyline as a typed list of point numbers; its kind, layer and colour stay.
void Editar_Polilinea(int32_t p);

// Command 2232: every vertex point to its polyline's layer (polylines on layers that are on).
void Puntos_a_Capas_de_Polilineas();

} // namespace qlm
