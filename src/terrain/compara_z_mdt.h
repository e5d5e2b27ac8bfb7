// Command 3056: the heights of the current layer's points compared with the terrain model of
// another plan drawing, listed in a document drawing, and optionally shifted.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// One point found on the other model: its index, the model's height there and its own.
struct Compara_Z_Fila {
    int32_t Punto = 0;
    double Z_Modelo = 0, Z_Punto = 0;
};

// The listing: the header, one line per point found (running count, point index, the model's
// height, the point's height, their difference) and the mean difference after an empty line.
QString Compara_Z_Listado(const std::vector<Compara_Z_Fila>& filas);

// The mean of Z_Modelo - Z_Punto over the rows; 0 without rows.
double Compara_Z_Media(const std::vector<Compara_Z_Fila>& filas);

void Ptos_compara_Z_2MDT_por_capa();

} // namespace qlm
