// Merging another drawing of the work into the active one: its layers, points, polylines and,
// on request, its terrain triangles and texts are appended, every reference shifted by the counts
// the active drawing had. Nothing is matched by value.
#pragma once

#include "core/registros.h"

#include <cstdint>

namespace qlm {

// Merges drawing `fuente` (0: ask the user; -1: drawing record 0, where a copy buffer is put).
// `con_mdt` -1 appends the source's triangles; `sin_zoom` 0 zooms to the whole drawing at the end;
// `sin_textos` 0 appends the source's texts, and -1 also empties the "***" points; `peralte` -1
// first applies the road superelevation to the source. On return `fuente` holds the index of the
// active drawing (unchanged when the chooser was cancelled). The merge is done on copies: on
// failure the work is left as it was.
void Sumar_Dibujo(int32_t& fuente, int16_t& con_mdt, int16_t sin_zoom, int16_t sin_textos, int16_t peralte);

// The kernel: `destino` with the content of `origen` appended as above.
void Sumar_Contenido(Dibujo& destino, const Dibujo& origen, bool con_mdt, int16_t sin_textos);

} // namespace qlm
