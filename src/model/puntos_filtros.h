// Points picked by a rule: by their code (moved to a new layer that is off, or deleted), and the
// points inside a polyline (moved to the current layer).
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The code rule: exact, the code equals `dado`; otherwise the code is not empty and holds `dado`.
// Case counts, nothing is trimmed.
bool Codigo_Coincide(const QString& codigo, const QString& dado, bool exacto);

// Kernel: the points of `t` inside the outline through the points `contorno` (closed back to the
// first), by the winding rule, on a whole-centimetre grid relative to the first corner.
std::vector<int32_t> Puntos_En_Contorno_Cm(const Trabajo& t, const std::vector<int32_t>& contorno);

void Propiedades_Filtrado2D();
void Propiedades_Eliminar_Por_Codigo();
void Ptos_int_Pol(int32_t pol);

} // namespace qlm
