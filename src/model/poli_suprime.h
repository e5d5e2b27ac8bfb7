// Removing polylines and giving one height to a polyline's points.
#pragma once

#include <cstdint>

namespace qlm {

// Removes polyline i and closes the gap; its points stay. Redraws (Dibuja_1) when the flag is 0.
// An index outside 1..NPol does nothing.
void Polilinea_Suprime(int32_t i, int16_t sin_redibujo);

// After confirmation removes every polyline of the drawing; the points stay. Draws nothing.
void Poli_Elimina_Todas();

// Asks for one height (offering the mean of the vertices) and gives it to every vertex point of
// polyline i; redraws.
void Polilinea_Igualar_Cotas(int32_t i);

} // namespace qlm
