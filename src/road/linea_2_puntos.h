// The plan trace of a cross section: a two-vertex polyline between two positions with two new
// vertex points (code "/"), painted at once.
#pragma once

namespace qlm {

void Crea_Linea_2_Puntos(double X1, double Y1, double X2, double Y2);

} // namespace qlm
