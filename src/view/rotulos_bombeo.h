// The crossfall labels of a cross section ("-2.00%") as a page prints them: floored to legible
// capitals, they may outgrow the platform they stand over; there they part, each to its own side
// of the axis, and clear of the section's other texts.
#pragma once

#include "core/registros.h"

#include <QPointF>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace qlm {

// Where a page prints the crossfall labels of a cross section (texts 1..n of `textos` on the layers
// `capas`, in the section's own units, its axis at x = 0), the section drawn `escala` times its
// size. Each label is sized as Pendiente_Rotulo_Altura says; the nearest label each side of the
// axis stays where it is unless it would meet the other or another printed text: the two then
// part along their base lines, each to its own side of the axis and half a letter clear of it,
// and each goes on outwards, just clear of the texts it would still meet. The moves of the labels
// moved (section units), by index; none off a page.
std::vector<std::pair<int32_t, QPointF>> Pendiente_Rotulos_Aparte(std::span<const Texto_Datos> textos, int32_t n,
                                                                  std::span<const Capa_Datos> capas, double escala = 1);

} // namespace qlm
