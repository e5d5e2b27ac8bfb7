// Layers by name.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Appends a layer, or updates the one of that name when `buscar` is -1 (deleting it first when
// `borrar` is -1 and appending it again). `actual` -1 makes it the current layer; the width is
// stored as the layer's line width.
void Capas_crea(const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                int16_t grosor, int16_t buscar, int16_t borrar);

} // namespace qlm
