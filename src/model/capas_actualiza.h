// The layer list brought in step with the drawing: per-layer counts and the rows of the list.
#pragma once

#include "core/arreglo.h"

#include <cstdint>

namespace qlm {

// Counts, per layer 0..NCapas, the points, polylines, polyline vertices and texts (each array made
// anew). Normalises the layer names first. A polyline array shorter than NPol lowers NPol and
// asks for the polyline repair; a point-layer array shorter than NPuntos asks for the point repair
// and leaves every count 0.
void Capis(Arreglo<int32_t>& puntos, Arreglo<int32_t>& polilineas, Arreglo<int32_t>& vertices,
           Arreglo<int32_t>& textos);

// Rebuilds the layer list: an empty table gets a yellow "Puntos" layer; the counts, the rows
// (icon, swatch, counts, tool tip, check mark), the current layer bounded to 1..NCapas and the
// main-layer indicator; the list is then in date. Returns -1 when the layer last made main holds
// entities of a kind that is shown (callers ignore it), else 0. The argument is not read.
int16_t CAPAS_ACTUALIZA(int16_t bandera = 0);

// Whether the list shows the layer table as it is: not marked out of date, the same entity
// counts and current layer as its last refresh, and each row's name, colour and switch, and the
// main layer's caption colour, as the table has them (after a refresh that failed, only the
// first two are asked, so the same failure is not repeated).
bool Capas_Lista_Al_Dia();
// Refreshes the list when it is not in date. Cheap when it is: run after every command.
void Capas_Al_Dia();

} // namespace qlm
