// Bulk clean-ups of the layer table: merging layers of equal name, deleting empty layers, moving
// the selection to the current layer, and the renumbering they share.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

// Rebuilds the layer table from the old layers listed in `orden` (old indices, in their new
// order; element 0 of the table stays). Every point, polyline and text of a listed layer gets its
// new number; the others keep theirs. NCapas becomes the list's length; CapaActual is untouched.
void Capas_Reconstruye(const std::vector<int32_t>& orden);

// Merges layers of exactly equal name into the first of each name (command 2451). `silencio` 0
// asks whether the polylines keep their layer's colour as their own and reports; -1 works
// without messages.
void Capas_Agrupar_iguales(int16_t silencio);

// Deletes the layers that hold no point, polyline or text. `preguntar` -1 asks and reports, 0
// works without messages; `sin_dibujar` 0 redraws at the end. Nothing is deleted when every layer
// is empty.
void Capas_eliminar_vacias(int16_t preguntar, int16_t sin_dibujar);

// Moves the selected points, texts and polylines (with their vertex points) to the current layer,
// empties the selection and redraws.
void Capa_Todo_a_Actual();

} // namespace qlm
