// The outline of the terrain model, or of the selected triangles, as a closed polyline on a layer
// of its own.
#pragma once

#include <cstdint>

namespace qlm {

// Command 2613: the perimeter polyline (kind -200) of the whole model on a new layer
// "MDT_Perimetro"; earlier perimeters become plain polylines. `silencioso` 0 asks about each
// existing perimeter first and reports at the end.
void Perimetro_MDT(int16_t silencioso);

// Command 2616: the outline of the selected triangles as a polyline on a new layer "Perimetro_1".
// `silencioso` not 0 shows no message.
void Perimetro_MDT_Sel(int16_t silencioso);

// Command 2651: the points the model is made of move to a new layer "Puntos_MDT".
void MDT_Vertices_a_Capa();

} // namespace qlm
