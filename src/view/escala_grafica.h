// The graphic scale bar and the switches of the scale bar and the colour scale.
#pragma once

#include <QRectF>
#include <QStringList>

namespace qlm {

// The bar for a picture `ancho` pixels wide at `escala` world units per pixel: the step in
// metres (a 1-2-5 round value of a quarter of the width) and the five labels "50m".."250m" or
// "2Km".."10Km" (kilometres once the step exceeds 1000 m).
struct Escala_Grafica_Plan {
    double Paso = 0;
    double Divisor = 1;
    QString Unidad;
    QStringList Etiquetas;
};
Escala_Grafica_Plan Escala_Grafica_Calcula(double ancho_cuarto_mundo);

// Draws the bar on the drawing picture in the corner where it covers least of the drawing (the
// lower left when that holds nothing), and in the lower-left corner of the page while printing
// unless the page engine gave it a place of its own.
void Escala_Grafica_Dibuja();
// The box the bar takes, labels and ticks included, in picture pixels from its origin (its left
// end on the bar line), at the view's scale as it is now.
QRectF Escala_Grafica_Caja();

// Toggles the scale bar (command 6005) and the colour scale (6006); each toggle is remembered.
void Escal_grafica_Conmuta();
void Escal_Color_Conmuta();
// Reads both switches from the settings at start-up and shows the scale bar's state.
void Escalas_Inicia();

} // namespace qlm
