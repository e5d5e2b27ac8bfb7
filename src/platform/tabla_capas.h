// The layer table handed to the layer table editor: per layer its name, on state ("Si"/"No"),
// colour, width and line type, which the editor may change, and its counts, shown read-only. The
// editor may append layers (the count is the length of `filas`).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Tabla_Capas {
    struct Fila {
        QString nombre;
        QString activa;                    // "Si" on, anything else off
        int32_t color = 0;                 // RGB, red in the low byte
        int32_t grosor = 1;
        int32_t tipo = 0;
        int32_t puntos = 0, polilineas = 0, vertices = 0, textos = 0;
    };
    std::vector<Fila> filas;               // layer i is filas[i - 1]
};

// The Qt editor of the running program; false when the user cancelled (the table is then as it
// was given).
bool Editor_Capas_Muestra(Tabla_Capas& t);

} // namespace qlm
