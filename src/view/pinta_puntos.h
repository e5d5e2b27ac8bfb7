// Kernels of the point painter: symbol and label size, label corners.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qlm::pinta {

// The largest point symbol and label drawn, in pixels. A size beyond them, as a damaged work may
// hold, would cover the picture with each point and make a redraw take seconds: they are drawn at
// these sizes instead, and the stored size stays as it is. The symbol's is the largest the size
// slider offers (a symbol of 64 still made a redraw of a dense survey five times as long).
inline constexpr int Simbolo_Maximo = 20;
inline constexpr int Rotulo_Maximo = 1000;

// The symbol width drawn for a stored size (`Rotulo_Pixeles`): 1..Simbolo_Maximo.
int Simbolo_Pixeles(int32_t rotulo_pixeles);

// Label height in pixels: max(15, 3 W) in pixel mode; else the height in thousandths of a metre
// over the view scale (0 when the scale is 0); never above Rotulo_Maximo.
int Altura_Rotulo(int ancho_punto, bool en_metros, int32_t milesimas, double escala);

// Top-left corner of a label at position 1 (above), 2 (centre) or 3 (below) of the point (x, y),
// w the width of one character; other positions leave the corner as it was.
void Punto_Rotulo_Posicion(int posicion, int w, bool vertical, int x, int y, double& X, double& Y);

// Half side of the box that erases a point symbol: CLng(W / 2 + 1), at least 4.
int Caja_Borrado(int ancho_punto);

// From this many points on, a pass that draws symbols alone (no labels, crosses or block marks,
// onto the screen's picture) is painted strip by strip by a few threads: the same picture sooner.
inline size_t Puntos_Franjas_Desde = 100000;
// From this many points on, a pass that draws labels besides is painted so too: a label costs far
// more than a symbol.
inline size_t Rotulos_Franjas_Desde = 4096;
// The most stamps of one colour each a pass keeps (drawn through the picture's painter when the
// symbols cannot be written into the pixels): a scan coloured point by point would otherwise keep
// one per colour.
inline size_t Sellos_Maximo = 4096;
// Whether the last pass of every point went strip by strip.
inline bool Puntos_Por_Franjas = false;

} // namespace qlm::pinta
