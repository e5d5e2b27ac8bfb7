// The view of a drawing on an A4 landscape page at a standard scale.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

// What the page views keep between calls; the page itself (its size in printer pixels, the
// painter, the printing flags) is the printing state of the painters (Pintores).
struct Pdf_Escala_Datos {
    qlm::Vista_Estado Vista_Respaldo;                    // the view before the page changed it
    double Pdf_Rango_XMin = 0, Pdf_Rango_XMax = 0;       // X range of the drawings of a batch
    double Bloque_Escala_Actual = 1;                     // scale factor of the sheet-format block
};

inline Pdf_Escala_Datos Pdf_Escala;
inline const Reinicio_Registrado Pdf_Escala_reinicio{[] { Pdf_Escala = Pdf_Escala_Datos{}; }};

// The scale denominator for a visible width of `w` metres on the 297 mm of the page: the
// smallest listed scale at which it fits (10 only below 2.97 m). Beyond the list, `tope`.
double Pdf_Escala_Tabla(double w, bool lote);

// Page view for what the screen shows ("P"), a drawing just loaded and fitted ("D") or a
// sheet-format block ("C"); S receives the scale denominator.
void PDF_Pantalla_Escala(int32_t contador, double& S, const QString& tipo, const QString& modo);
// The view of a page `ancho` × `alto` pixels that holds all a picture `sw` × `sh` shows with the
// view `v`: the picture's width across the page (its height where the picture is the wider in
// shape), centred; `pie` sets it nearer the page's foot.
struct Pagina_Vista_Datos {
    double X0 = 0, Y0 = 0, Escala = 0;
};
Pagina_Vista_Datos Pagina_Vista(const Vista_Estado& v, double sw, double sh, double ancho, double alto, bool pie);
// Page view of drawing `indice` of a batch of drawings of one kind, all at one scale.
void Pdf_Escala_Calcula(int32_t indice, double& S, const QString& tipo);
// Background of the page, and the bands at its edges.
void Pdf_Marco_Relleno(int32_t color);
void Pdf_Poligonos_Relleno(int32_t color);

// Writes the active drawing's view to a one-page A4 landscape PDF at 600 dpi with the caption
// "Escala 1/" and the scale. Returns false (with a message) when the file cannot be written.
bool Pdf_Vista_Escala(const QString& ruta);

} // namespace qlm
