/*
 * Converts between picture and world coordinates, and sizes letters and label pixels for a printed
 * page. W's view supplies scale and origin, and Pintores tells whether a page is being drawn.
 * While one is, positions and distances are also rescaled between picture and page pixels, because
 * the view's scale then refers to the page.
 */
#include "view/papel.h"

#include "core/estado.h"
#include "core/registros.h"
#include "work/pintores_estado.h"
#include "view/gdi.h"
#include "view/impresora.h"
#include "platform/picture.h"
#include "work/vista.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {
bool imprimiendo_papel() { return Pintores.Pdf_Activo == -1 && Pintores.Pdf_Ancho_Pixeles > 0; }
double a_pagina_x(double v) { return v * Pintores.Pdf_Ancho_Pixeles / Pic_Dibujo().Ancho(); }
} // namespace

// With a picture 800 wide and a page 2400 wide, 100 becomes 300; at scale 0.5 and X0 1000 the
// result is 1150.
double Papel_a_Dibujo_X(double px) {
    if (imprimiendo_papel()) px = a_pagina_x(px);
    const auto& v = W.Vista_Estado;
    return px * v.Escala + v.X0;
}

double Papel_a_Dibujo_Y(double py) {
    auto& v = W.Vista_Estado;
    // A K of 0 is written back to the view as 1, which keeps the division below defined.
    if (v.K == 0) v.K = 1.0;
    if (imprimiendo_papel() && Pintores.Pdf_Alto_Pixeles > 0) py = py * Pintores.Pdf_Alto_Pixeles / Pic_Dibujo().Alto();
    return (v.Alto_Pantalla - py) * v.Escala / v.K + v.Y0;
}

// Applies the scale alone, without the page rescaling that Papel_a_Dibujo_Dist does.
double Papel_Factor(double v) { return v * W.Vista_Estado.Escala; }

double Papel_a_Dibujo_Dist(double v) {
    if (imprimiendo_papel()) v = a_pagina_x(v);
    return v * W.Vista_Estado.Escala;
}

double Dibujo_a_Papel_Dist(double v) {
    double r = v / W.Vista_Estado.Escala;
    if (imprimiendo_papel()) r = r * Pic_Dibujo().Ancho() / Pintores.Pdf_Ancho_Pixeles;
    return r;
}

double Altura_Mayusculas_Pagina(double mm, const QString& fuente) {
    const double escala = W.Vista_Estado.Escala;
    const auto& p = Pintores;
    if (p.Pdf_Activo != -1 || !p.DC_Dibujo || !(escala > 0)) return 0;
    // The capitals of a unit of the cell of 1.6 heights the painter writes a text in.
    const double m = Texto_Mayusculas_GDI(1, fuente) / 1.6;
    if (!(m > 0)) return 0;
    const double pixeles_mm = Pixel_Rotulo() / escala / Pixel_Rotulo_mm;
    // The cell in whole page pixels, and one more for the rounding of the font's own size to them.
    const double celda = std::ceil(mm * pixeles_mm / m) + 1;
    // At 10 page pixels a millimetre, 2 mm capitals with m 0.45 need 44.4 pixels, so 45 and one
    // more make 46; at scale 0.1 the height is 2.875.
    return celda * escala / 1.6;
}

double Altura_Legible_Pagina(const Texto_Datos& t) {
    if (Pintores.Pdf_Activo == 0) return t.Altura;
    const QString cara = t.Fuente.isEmpty() ? QStringLiteral("Courier New") : t.Fuente;
    return std::max(t.Altura, Altura_Mayusculas_Pagina(Mayusculas_Legibles_mm, cara));
}

QSizeF Lienzo_Pixeles(const Picture& img) {
    const auto& p = Pintores;
    if (p.Pdf_Activo == -1 && p.DC_Dibujo && p.Pdf_Ancho_Pixeles > 0 && p.Pdf_Alto_Pixeles > 0)
        return QSizeF(p.Pdf_Ancho_Pixeles, p.Pdf_Alto_Pixeles);
    return QSizeF(img.Ancho(), img.Alto());
}

double Pixel_Rotulo() {
    const double escala = W.Vista_Estado.Escala;
    const auto& p = Pintores;
    if (p.Pdf_Activo != -1 || !p.DC_Dibujo) return escala;
    const QPaintDevice* d = p.DC_Dibujo->device();
    const double dpi = d && d->logicalDpiX() > 0 ? d->logicalDpiX() : Impresora_Resolucion;
    // At 600 dots an inch a label pixel is about 4.7 page pixels.
    return Pixel_Rotulo_mm * dpi / 25.4 * escala;
}

} // namespace qlm
