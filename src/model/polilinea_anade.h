// Appending the segments of a polyline drawn point by point.
#pragma once

#include <cstdint>

namespace qlm {

// Adds the segment a -> b to polyline n of the active drawing (a new polyline of the two points
// when it has no vertices yet); n beyond the count grows the table. Nothing for n = 0, or a = b
// on a polyline that already has vertices. The polyline takes the layer.
void Anade_puntos(int32_t n, int32_t a, int32_t b, int16_t capa);
// Adds every point index after a up to b, walking toward b (a first when the polyline is empty).
void Anade_puntos_Secuencial(int32_t n, int32_t a, int32_t b, int16_t capa);

// The step of the polyline built by clicks: adds the segment of the last pair to the polyline in
// progress on the current layer (1 when none), switches polylines on and draws them.
void Polilinea_Haz();

// The polyline built by clicks: each pair adds a segment (Polilinea_Haz) and the next pair starts
// at the point just taken.
void Polilinea_Clic_Sigue();

} // namespace qlm
