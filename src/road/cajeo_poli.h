// The typical section of a SECCION drawing: its polyline ordered from left to right and checked,
// its vertical walls cleared, made polyline 1 and kind -500 when the user picks it.
#pragma once

#include <cstdint>

namespace qlm {

// Orders polyline `indice` of the active drawing from left to right; with `comprueba` -1 also
// checks it as a typical section (ends on both sides of the axis, at least 4 vertices), showing
// what fails and setting `indice` to 0.
void Pol_ordena_Izq_Dch(int32_t& indice, int16_t comprueba);
// The same, as the slope casting calls it (its message for too few points spelled its own way).
void Pol_ordena_Izq_Dch2(int32_t referencia, int32_t& indice, int16_t comprueba);
// Moves the wall points of polyline `indice` 3 mm in X and says how many moved.
void Pol_quita_paderes(int32_t& indice);
// Swaps polyline `pol` with polyline 1 (vertices, kind, count, layer, colour); `pol` becomes 1.
void Pol_Pon_Primero(int32_t& pol);
// The picked polyline becomes the typical section of its SECCION drawing (after the slopes
// dialog); `indice` comes back below 1 when it did not.
void Cajeo_Define_Seccion(int32_t& indice);
// Moves the polyline at position `origen` to `destino`, the ones between shifting by one.
void Desbroce_Aux(int32_t& origen, int32_t& destino);

// Command 4212: the guard, then the pick of the typical-section polyline.
void Cajeo_Define_Seccion_Orden();

} // namespace qlm
