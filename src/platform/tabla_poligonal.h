// The traverse handed to its input window: the rows along the traverse (point, known X and Y,
// angle read at it, distance to the next row), the observations' standard errors and the height
// of the texts that dimension the result. The window may edit, add and remove rows.
#pragma once

#include "platform/poligonal_datos.h"

#include <vector>

namespace qlm {

struct Tabla_Poligonal {
    std::vector<Poligonal_Fila> filas;
    Poligonal_Precision precision;
    double Altura_Texto = 0;               // 0: chosen from the shortest side
};

// The Qt window of the running program; false when the user cancelled (the table is then as it
// was given).
bool Editor_Poligonal_Muestra(Tabla_Poligonal& t);

} // namespace qlm
