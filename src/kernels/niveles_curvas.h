// The contour levels' arithmetic, shared by the contour computation and the painters.
#pragma once

namespace qlm {

// The raised height used for the levels: z + 0.001 when z lies less than 0.002 intervals above a
// level (a level within the interval e).
double Cota_Desplazada(double z, double e);

// True when the level is a master level: a multiple of m within 0.001.
bool Es_Maestra(double nivel, double m);

} // namespace qlm
