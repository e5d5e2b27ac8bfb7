// The graphic scale bar and the switches of the scale bar and the colour scale.
#pragma once

#include <QRect>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace qlm {

class Picture;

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

// A printed bar is laid out in units of this length of paper (mm), whatever the size of the
// picture on screen; on screen its unit is the picture's pixel.
inline constexpr double Escala_Grafica_Unidad_mm = 0.3;
// The height of paper (mm) that holds the bar with 4 mm to spare: the strip a sheet keeps free
// for it at the foot of its drawing area.
double Escala_Grafica_Franja_mm();

// Draws the bar on the drawing picture in the corner where it covers least of the drawing (the
// lower left when that holds nothing), and in the lower-left corner of the page while printing
// unless the page engine gave it a place of its own (there shorter or smaller where only that
// keeps it on free paper, or in the sheet's margin). A redraw that draws the rest of the picture
// after the bar's turn passes `revisable` and calls Escala_Grafica_Termina at its end, which
// draws the bar over everything drawn since, on screen and on the page; a corner chosen anew is
// then chosen by everything drawn there (road stations, an axis's labels, a profile's texts, which
// are no entities).
void Escala_Grafica_Dibuja(bool revisable = false);
void Escala_Grafica_Termina();
// A sheet whose drawing leaves its frame no free paper for the bar has it in its margin, turned to
// run up it: the page engine draws it there once the sheet format (and its mask) is drawn.
void Escala_Grafica_Tras_Formato();
// For the repaint of areas `rs` of the drawing painted on `b` (a picture of the drawing picture's
// size and view): the bar drawn over the areas within `caja` (the block the bar takes,
// Escala_Grafica_Pantalla) as the full redraw leaves it there. False, with nothing changed, when
// the bar's place is not settled for the view as it is (the whole picture must be painted).
bool Escala_Grafica_Zona_Posible();
bool Escala_Grafica_Zona(Picture& b, const QRect& caja, const std::vector<QRect>& rs);
// The box the bar takes, labels and ticks included, in layout units from its origin (its left
// end on the bar line), at the view's scale as it is now.
QRectF Escala_Grafica_Caja();
// The block of the screen picture the bar takes for the view as it is now (the whole picture when
// its corner is still to be chosen for this view).
QRect Escala_Grafica_Pantalla();
// A box in layout units (y downwards) as a world rectangle.
QRectF Escala_Grafica_Mundo(const QRectF& caja);

// Toggles the scale bar (command 6005) and the colour scale (6006); each toggle is remembered.
void Escal_grafica_Conmuta();
void Escal_Color_Conmuta();
// Reads both switches from the settings at start-up and shows the scale bar's state.
void Escalas_Inicia();

} // namespace qlm
