// Polyline colours: by layer or of their own, for all polylines at once, and the vertex points of
// one polyline moved to its layer.
#pragma once

#include <cstdint>

namespace qlm {

// Every polyline with an own colour goes back to its layer's colour; reports how many changed.
void Pol_Colores_Por_Capa();
// The same without checks or messages (after the readers of other programs' files).
void Pol_Colores_Por_Capa_Orden();
// Every polyline drawn in its layer's colour takes that colour as its own; -1 checks and reports,
// any other value runs silently.
void Poli_color_Individual(int16_t pregunta);

// The command steps: the call and the light redraw.
void Pol_Colores_Por_Capa_Dibuja();
void Poli_color_Individual_Dibuja(int16_t pregunta);

// Every vertex point of polyline p goes to p's layer.
void Poli_Puntos_a_su_Capa(int32_t p);
// How many vertex positions of polyline p hold a point on another layer (a closing vertex counts
// again).
void Poli_estan_Puntos_a_su_Capa(int32_t p, int32_t& cuenta);

} // namespace qlm
