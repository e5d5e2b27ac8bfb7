// Removing polylines, giving one height to a polyline's points, and the colour switches of all
// polylines (layer colour or own colour).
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

// Every polyline with a colour of its own goes back to its layer's colour, after confirmation.
void Pol_Colores_Por_Capa();
// Every polyline drawn in its layer's colour takes that colour as its own; -1 asks and reports,
// 0 acts silently.
void Poli_color_Individual(int16_t pregunta);

// The command steps: the call and the redraw.
void Pol_Colores_Por_Capa_Dibuja();
void Poli_color_Individual_Dibuja(int16_t pregunta);

} // namespace qlm
