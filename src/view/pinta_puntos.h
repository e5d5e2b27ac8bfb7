// Kernels of the point painter: label size and label corners.
#pragma once

#include <cstdint>

namespace qlm::pinta {

// Label height in pixels: max(15, 3 W) in pixel mode; else the height in thousandths of a metre
// over the view scale (0 when the scale is 0).
int Altura_Rotulo(int ancho_punto, bool en_metros, int32_t milesimas, double escala);

// Top-left corner of a label at position 1 (above), 2 (centre) or 3 (below) of the point (x, y),
// w the width of one character; other positions leave the corner as it was.
void Punto_Rotulo_Posicion(int posicion, int w, bool vertical, int x, int y, double& X, double& Y);

// Half side of the box that erases a point symbol: CLng(W / 2 + 1), at least 4.
int Caja_Borrado(int ancho_punto);

} // namespace qlm::pinta
