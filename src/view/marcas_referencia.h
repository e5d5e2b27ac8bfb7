// Reference marks of the snap grid and the coordinate grid hand-over.
#pragma once

namespace qlm {

// Step of the reference lines for a view of `escala` world units per pixel: the 1-2-5 value at
// or below the world size of 50 pixels (0 when that size is beyond 10000000).
double Marcas_Paso(double escala);
// Reference lines at the step, every fifth lighter, the world axes and origin; the step becomes
// the snap grid's interval (Intervalo_Reja) unless the user typed one.
void Marcas_Dibuja();
// Hands the drawing picture to the coordinate-grid painter.
void Cuadricula_Orden();

} // namespace qlm
