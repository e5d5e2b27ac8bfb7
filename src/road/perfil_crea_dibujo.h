// Drawings made from the quick profile: a whole new longitudinal, section or straightened plan
// drawing written straight into the work, or the terrain line added to a new empty drawing.
#pragma once

#include "core/registros.h"

#include <QString>

namespace qlm {

// Appends a copy of `d` as the last drawing of the work; the active drawing does not change and
// the work tree is not rebuilt.
void M_anade_Fichero(const Dibujo& d);

// Kernel: the drawing of the quick profile `p` for key "Lon" (LONGITUDINAL), "Tra" (PERFIL) or
// "Pla" (PLANTA, the profile laid out straight in plan), with the band points of the last profile
// by width (1..w: distance, offset, elevation), named by its kind's prefix and `numero`.
Dibujo Perfil_Dibujo_Nuevo(const QString& tipo, int32_t numero);

// Appends the drawing of the current quick profile for that key and says so; the active drawing
// and the picture stay as they are.
void Crea_Perfil_W(const QString& tipo);
// Adds the terrain points of the current quick profile and a polyline through them to the active
// drawing (a new empty one), says so and fits the view.
void Crea_Perfil(const QString& tipo);

} // namespace qlm
