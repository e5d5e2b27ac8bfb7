// The isolated platform cut out of a drawing, and the outline's orientation and size, on the
// active drawing's working arrays.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// 1 when outline `poli` is to be walked backwards so that its right-hand side is its outside, 0
// otherwise (also after the message for an outline without area). The drawing is left as it was.
int Pol_Invertir(int32_t poli);

// Twice the diagonal of the bounding box of polyline `poli`'s vertices.
double Pol_Diagonal_Doble(int32_t poli);

// Cuts the active drawing down to polylines m0 + 1 .. NPol and their points, renumbered in their
// old order, on the platform layer (1) and the contact layer (2): the last polyline is the
// contact polyline (kind -200, layer 2). False (and the drawing unchanged) when there is none.
bool Plataforma_guarda_datos(int32_t m0, const QString& capa_plataforma, const QString& capa_contacto,
                             int32_t color_plataforma, int32_t color_contacto);

} // namespace qlm
