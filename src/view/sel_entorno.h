// What selection and picking use of the view and the window: world/picture transforms of the
// active view, the drawing picture, the status labels and the redraws.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

class Picture;

// Picture pixels to world (the paper mode of the sheets rescales first).
double Sel_Papel_X(double px);
double Sel_Papel_Y(double py);

// The drawing picture the redraws paint (the view's own one without a main window).
Picture* Sel_Picture();

// Status label n (0..3) of the main window.
void Sel_Etiqueta(int n, const QString& texto);

// The snap marker, the cross-hair and the other overlay marks changed: the window shows them again.
void Sel_Marcas_Refresca();

// Full redraw of the active drawing.
void Sel_Redibuja();
// Light redraw (argument 0: with clearing).
void Sel_Redibuja_Ligero();

} // namespace qlm
