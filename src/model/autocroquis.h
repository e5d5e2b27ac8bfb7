// The automatic sketch: the coded points of the drawing joined into polylines on one layer per
// code, in one step. The rules (also in the README):
//   - A code's first word is its line name; a point whose code is empty, or starts with "*", "#"
//     or "/" (blocks, references, construction points), joins no line.
//   - The points of one name are joined in their order in the drawing (the order of the survey).
//   - A second word "I" starts a new line of that name at the point; "F" ends the line at the point;
//     "C" ends it and closes it on its first point. Any other second word is a remark.
//   - A line of a single point is not made.
//   - Each name has its layer, of the same name: an existing layer of that name is used, otherwise
//     one is added (colours taken in turn from a fixed list); the existing layers stay as they are.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

struct Croquis {
    std::vector<qlm::Poli_Datos> polilineas;   // vertices: point indices
    std::vector<qlm::Capa_Datos> capas;        // 1..count in entries 0..count-1
};

// Kernel: the sketch of the points whose codes are codigos[1..n]; the layers given (1..m in
// entries 0..m-1) come first in the result, the new ones after them.
Croquis Componente_Autocroquis(qlm::Textos_Vista codigos, int32_t n, std::span<const qlm::Capa_Datos> capas);

// Command 2271: the sketch replaces the drawing's polylines; the vertex points go to their line's
// layer. A drawing without points says so.
void Autocroquis();

} // namespace qlm
