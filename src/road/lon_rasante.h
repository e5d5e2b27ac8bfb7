// The longitudinal drawing of the current axis, "Rasante Eje n": rebuilt from what the linear
// work has produced (the terrain at each cross section, the grade line as last checked, the
// labelled stations, the crossings with solids, the grade alignment the user kept in it) on eight
// fixed layers, with the superelevation and curvature bands below the profile.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The cross sections of the current axis gathered by the last rebuild, in drawing order.
struct Secciones_Eje_Datos {
    int32_t N = 0;
    std::vector<double> PK{0}, Z{0};       // 1..N: station and terrain elevation at the axis
};
inline Secciones_Eje_Datos Secciones_Eje;
inline const Reinicio_Registrado Secciones_Eje_reinicio{[] { Secciones_Eje = Secciones_Eje_Datos{}; }};

// Rebuilds the drawing in the work (the active drawing and its working arrays are not touched;
// nothing is redrawn). Nothing happens while no axis is computed or the axis has no cross
// section. The first and last stations of the axis are labelled "INICIO" and "FINAL".
void Clo_Crea_Lon_Rasante();

// A station label compacted for a section drawing's name: no blanks or points, "IZDA" and what
// follows it become " Izda", "DCHA" and what follows " Dcha".
QString Clo_PK_Texto(const QString& etiqueta);

} // namespace qlm
