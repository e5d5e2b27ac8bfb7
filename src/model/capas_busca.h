// Layers that commands make for what they generate: found by name and reused, or appended anew.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The first layer named exactly `nombre` gets the colour, width and line type (and becomes
// current when `actual` is -1); without one, a layer is appended. `indice` receives its index.
void Capa_Propiedad_Pon(const QString& nombre, int32_t color, int16_t grosor, int16_t actual, int32_t tipo, int32_t& indice);

// Always appends a layer. When one of that exact name exists the name first loses its last
// character and takes "1" in its place (once; "Perimetro" becomes "Perimetr1"). `nombre` comes
// back as used; `indice` receives the new layer's index.
void Capa_Busca_Crea(QString& nombre, int32_t color, int16_t grosor, int16_t actual, int32_t tipo, int32_t& indice);

} // namespace qlm
