// The polyline and layer tables handed to the polyline table editor. The editor may change a
// polyline's layer and own colour, and each layer's name, switch, colour, line type and width;
// the caller checks what comes back before it touches the drawing.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Tabla_Polilineas {
    struct Polilinea {
        int32_t tipo = 0;                  // kind code (element 0 of the vertex list)
        int32_t vertices = 0;              // vertex count, shown only
        int32_t capa = 1;                  // 1-based layer index
        int32_t color = 0;                 // 0 = the layer's colour, above 0 an own RGB colour
    };
    struct Capa {
        QString nombre;
        bool activa = true;
        int32_t color = 0;
        int16_t tipo = 0;                  // line type
        float grosor = 1;                  // line width
    };
    std::vector<Polilinea> polilineas;     // polyline i is polilineas[i - 1]
    std::vector<Capa> capas;               // layer n is capas[n - 1]
};

// The Qt editor of the running program; false when the user cancelled (the tables are then as
// they were given).
bool Editor_Polilineas_Muestra(Tabla_Polilineas& t);

} // namespace qlm
