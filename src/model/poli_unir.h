// Joining polylines at their ends, closing and opening them.
#pragma once

#include <cstdint>

namespace qlm {

// Appends polyline b to the first picked polyline (Pol_Primera), joining the chosen ends: the
// first is taken reversed when its start was picked, b reversed when its end was picked; a shared
// join point is not repeated. The joined points go to the first polyline's layer and b is
// removed.
void Anade_Pol_a_Pol(int32_t b);

// Closes polyline p by appending its first vertex when its ends are different points.
void Pol_Cierra(int32_t p);

// The property dialog's open/closed switch: -1 closes an open polyline, any other value opens a
// closed one by dropping its last vertex. Only polylines of 3 vertices or more.
void Pol_Abrir_Cerrar(int32_t p, int16_t cerrar);

// The corner join of the end points e1 and e2 of two polylines, whose end segments run from the
// direction points d1 and d2: both ends move to the crossing of the two lines, and become one
// point when their heights agree within 0.0001. False (nothing moved) when the lines are parallel.
bool Pol_Esquina_Une(int32_t d1, int32_t e1, int32_t d2, int32_t e2);

// Makes point `quita` the same point as `queda`: every polyline vertex and triangle corner that
// used it uses `queda`, and `quita` is deleted.
void Puntos_Fusiona(int32_t queda, int32_t quita);

} // namespace qlm
