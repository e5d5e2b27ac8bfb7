// How far from the origin the DXF, LandXML and KML readers take a coordinate. No survey reaches
// 100,000 km from its origin: a value beyond is a damaged or hostile number, and the reader leaves
// out what holds it (a point, an element, an entity) and names it rather than draw it.
#pragma once

#include "core/numeros_texto.h"

#include <QString>
#include <cmath>

namespace qlm {

// In metres.
inline constexpr double Coordenadas_Alcance = 1e8;

// Whether a coordinate, and every coordinate of a point, lies within the reach (false for one that
// is no finite number): those readers decide by these. The point-cloud readers do not apply it.
inline bool Dentro_Del_Alcance(double v) { return std::fabs(v) <= Coordenadas_Alcance; }
inline bool Dentro_Del_Alcance(double x, double y, double z = 0) {
    return Dentro_Del_Alcance(x) && Dentro_Del_Alcance(y) && Dentro_Del_Alcance(z);
}

// The reach as the messages write it: "100000 km".
inline QString Alcance_Texto() { return Formato_Num(Coordenadas_Alcance / 1000, 0) + QStringLiteral(" km"); }

} // namespace qlm
