// The drawings list handed to the drawings editor: one row per listed drawing with its name, kind,
// entity counts and its index in the work. The user renames rows and removes them; nothing else
// of the rows is taken back.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Tabla_Dibujos {
    struct Fila {
        QString nombre, tipo;
        int32_t puntos = 0, polilineas = 0, triangulos = 0, textos = 0;
        int32_t reservado = 0;             // a further column, always 0
        int32_t indice = 0;                // the drawing's index in the work
    };
    std::vector<Fila> filas;
};

// The cells of a row as the editor shows them: name, kind, the four counts and the index. A count
// below 0 (a drawing with no terrain model keeps -1 triangles) is shown as 0.
std::vector<QString> Tabla_Dibujos_Celdas(const Tabla_Dibujos::Fila& f);

// The Qt editor of the running program; false when the user cancelled (the table is then as it
// was given).
bool Editor_Dibujos_Muestra(Tabla_Dibujos& t);

} // namespace qlm
