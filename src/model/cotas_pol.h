// Dimension texts of one polyline: the length of every side, optionally its azimuth, optionally
// the name of every inner vertex with the angle between its sides, and for a polyline closed on
// its first point its area and the labels of that vertex. They go on two new layers,
// "Polig_lados" and "Polig_Angulos".
#pragma once

#include <cstdint>

namespace qlm {

// Dimensions polyline n at text height `altura` (0: one fifteenth of the shortest side, written
// back). `por_defecto` non-zero writes azimuths and angles without reading the settings
// "Azimut" and "Angulo" of "Acotar Pol". Draws nothing.
void Acotar_Pol(int32_t n, double& altura, int16_t por_defecto);

} // namespace qlm
