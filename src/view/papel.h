// Picture ↔ world conversions that also hold while a print page is drawn: the picture
// coordinate is first rescaled from the drawing picture to the page.
#pragma once

#include <QSizeF>
#include <QString>

namespace qlm {

class Picture;
struct Texto_Datos;

double Papel_a_Dibujo_X(double px);
double Papel_a_Dibujo_Y(double py);
double Papel_Factor(double v);
double Papel_a_Dibujo_Dist(double v);
double Dibujo_a_Papel_Dist(double v);

// The labels a painter sizes in pixels of the view (a grade line's vertex boxes and grades, a
// typical section's crossfall) take pixels of the picture on screen; on a page this length of
// paper each, so that they read alike on every paper and at any printer resolution.
inline constexpr double Pixel_Rotulo_mm = 0.2;
// The world length of one such pixel for the view as it is being drawn.
double Pixel_Rotulo();

// The least height (world) of a text in the face `fuente` whose capitals come out `mm` high on the
// page being printed, its letter cell a whole number of page pixels as the text painter draws it;
// 0 off a page.
double Altura_Mayusculas_Pagina(double mm, const QString& fuente);
// The height text `t` prints at: on a page never with capitals under Mayusculas_Legibles_mm in
// its face (Courier New where it names none); off a page its own.
double Altura_Legible_Pagina(const Texto_Datos& t);

// The size in pixels of the surface the view is drawn on now: the page while one is printed (the
// view is then set to its pixels), else the picture.
QSizeF Lienzo_Pixeles(const Picture& img);

} // namespace qlm
