// Connects the main window to the interactive commands.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>

#include <array>

class QPainter;

namespace qlm {

class F_qlm;
struct Info_Datos;

// The drawing area's mouse and keys go to the engine; the coordinate strip is built.
void Interaccion_Conecta(F_qlm& v);
// Paints the engine's marks (rubber line, guide lines, cross-hair, selection rectangle, marker).
void Interaccion_Pinta(QPainter& p);

// Where the hover panel's parts go in the drawing with the given title and row fonts. Rows keep
// the places the panel's contents give them as long as the fonts fit; a row that would reach into
// the one above (a larger font, two rows given one place) goes down by what the fonts' metrics
// say, and the rows after it with it; the items of a row (the layer's caption, swatch and name)
// stand apart by their measured widths. The frame takes in all of them.
struct Info_Disposicion {
    QRectF marco;
    std::array<QPointF, 9> base{};         // where each label's text starts, on its baseline
    std::array<QRectF, 9> caja{};          // the room its text takes (empty when hidden)
    QRectF muestra;                        // the layer's swatch (empty when hidden)
    double linea_y = 0;                    // the rule over a hint row
};
Info_Disposicion Info_Dispone(const Info_Datos& f, const QFont& titulo, const QFont& filas);
// The hover panel's fonts.
QFont Info_Fuente_Filas();
QFont Info_Fuente_Titulo();

} // namespace qlm
