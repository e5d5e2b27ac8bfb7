// The grade line of a longitudinal drawing carried onto the cross sections of its axis: each
// PERFIL drawing of the axis gets the grade elevation at its station.
#pragma once

#include <cstdint>

namespace qlm {

class Picture;

// Makes polyline `pol` of the active longitudinal drawing its grade line (kind -400, the only
// one) and writes the grade elevation at every section of the drawing's axis (third Double of
// their Perfil_Bloque, second String "Seccion"). `callado` not 0 shows no message; `dibuja` -1
// draws the cut-and-fill markers on `imagen`.
void Perfil_Proyecta(int32_t pol, int16_t callado, int16_t dibuja, Picture* imagen = nullptr);

// Command 4211: the picked polyline becomes the grade line (only in a longitudinal drawing).
void Cajeo_Define_Rasante_Orden();

// The markers of a grade line over its sections, drawn on `imagen` without writing anything
// (the polyline painter's share of the projection).
void Perfil_Proyecta_Marcas(Picture& imagen, int32_t pol);

// Writes again, quietly, the grade elevation of each section of the active longitudinal drawing's
// axis whose elevation the grade line now gives is more than a micrometre off the one it holds,
// and marks that section as waiting for its fitting ("Seccion"); a section whose elevation stands
// is not touched, so looking at the drawing leaves what the boxing stored.
void Perfil_Proyecta_Actualiza();

} // namespace qlm
