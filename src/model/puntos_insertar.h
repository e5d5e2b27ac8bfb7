// Points made from a typed line: X and Y with optional Z, name and code, or X and Y with the
// height of the terrain model there.
#pragma once

#include <QString>

namespace qlm {

// Asks for "X Y [Z [name [code]]]" and appends one point. An empty prompt takes the default one.
// A line with a field that is no number where a coordinate goes, or with more than five fields,
// is refused with a message and nothing is appended.
void Puntos_Insertar(QString& pregunta);
// Asks for X and Y and appends a point with the terrain model's height there, code "Z_MDT".
void Puntos_Insertar_Z_MDT();

} // namespace qlm
