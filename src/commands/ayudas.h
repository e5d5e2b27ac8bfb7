// The drawing aids (snap, orto, grid, rounding) and the typed distance and angle boxes.
#pragma once

#include "model/captura_punto.h"

#include <cstdint>

namespace qlm {

void Marcador_Cercano_Pon();   // the nearest-point marker mode
void Orto_Pon();               // the orthogonal aid
void Reja_Pon();               // the grid
void Reja_Intervalo();         // asks the grid step; a value above 0 is applied

// The grid step, made 5 when it is not above 0.
double Intervalo_Reja_Valido();

// Typed distance and angle boxes: -1 toggles, 0 re-applies.
void Dist_Ang_Cambia(int16_t modo);
// Shows (-1) or hides (0) the boxes and their guide line.
void Dist_Ang_Muestra(int16_t modo);
// A key typed in a box (0 distance, 1 angle): Enter places the point, blank moves to the other
// box, Esc cancels the command. Returns true when the key is kept by the box.
bool Dist_Ang_Tecla(int caja, int ascii);

} // namespace qlm
