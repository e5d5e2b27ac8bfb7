// The "Añadir Bases" dialog of the survey bases.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

struct Base_Datos {
    QString nombre, codigo, capa;
    double x = 0, y = 0, z = 0;
    int32_t color = 255;
};

// Asks one base: the name (a lone "+" becomes "+" and the next point number; a name without "+"
// gets one in front), X, Y, Z, code, layer and colour; the code, layer and colour are kept for the
// next time. `cancela` -1 when cancelled, or when X or Y was left empty.
void Bases_propiedades(Base_Datos& b, int16_t& cancela);

} // namespace qlm
