// The layer table of the active drawing by name: creating, finding and updating layers. Layer
// names are compared exactly (case included, no trimming); names need not be unique.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Appends a layer, or with `buscar` -1 updates the first layer of that name in place (on flag,
// colour, line type and width, also a width of 0; the name stays). With `reemplazar` -1 the
// first layer of that name is deleted with everything on it and the layer is appended anew.
// An appended layer gets the width only when it is above 0. `actual` -1 makes it current. Ends
// by marking the layer list out of date (LISTA_DE_CAPAS).
void Capas_crea(const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                int16_t grosor, int16_t buscar, int16_t reemplazar);

// Index of the first layer of that exact name, 0 when there is none.
int32_t Capa_Numero(const QString& nombre);

// The layer of that name with these properties: found, its width, colour and type are set (the
// on flag stays, the list is not marked); not found, it is appended on. Returns its index.
int32_t Capa_Propiedad_Pon(const QString& nombre, int32_t color, int16_t grosor, int16_t actual, int32_t tipo);

// Always appends a layer; when the name is taken it first becomes the name without its last
// character followed by "1" (once, not tested again). The caller sees the name used. Returns the
// new layer's index.
int32_t Capa_Busca_Crea(QString& nombre, int32_t color, int16_t grosor, int16_t actual, int32_t tipo);

} // namespace qlm
