// The sections of the current axis laid out in 3D in a new plan "Perfiles" (command "4217"), and
// the removal of the points the typical-section fitting inserted into the section drawings.
#pragma once

#include "core/registros.h"

#include <vector>

namespace qlm {

void Perfiles_a_3D();

// Kernel: the plan drawing "Perfiles" made from section drawings: a 3D polyline per section at
// its PK (X the offset, Y the PK, Z the elevation), from the section's first polyline. The layers
// and display settings are those of `modelo` (the last section); the points get no number or code.
Dibujo Perfiles_Planta_3D(const std::vector<const Dibujo*>& secciones, const Dibujo& modelo);

// In every SECCION drawing, deletes the points whose code holds "Ins-" (case counts). The last
// SECCION drawing stays active. Errors reach the caller.
void Secc_Borra_Insertados();

} // namespace qlm
