// Measuring one stored contour line: its plan length, the area it encloses when it closes on
// itself (within 0.03 in X and in Y) and the listing of its vertices.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>
#include <span>

namespace qlm {

struct Medida_Curva {
    double Superficie = 0;                 // 0 when the line is open
    double Longitud = 0;
    QString Listado;                       // only when asked for
};

// Vertices 0..n of a line (n its NVertices).
Medida_Curva Curva_Mide(std::span<const Vertice_3D> v, int32_t n, bool listado);

// Contour `indice` of the drawing: area, length and, with `listar` -1, the listing (left as given
// otherwise, and for an index outside 1..NCurvas, which also gives 0 and 0).
void Curva_superficie_perimetro(int32_t indice, double& superficie, double& longitud, QString& listado,
                                int16_t listar);

} // namespace qlm
