// The world file of a photo: six text lines beside the image that place it in the drawing.
//   1 pixel width   2 turn (gons)   3 turn again   4 pixel height, negated
//   5 X of the upper-left corner    6 Y of the upper-left corner
// Lines 2 and 3 hold the photo's angle in gons, not the rotation terms of other programs' world
// files; at angle 0 the file is an ordinary world file (corner, not pixel centre, in lines 5-6).
//
// Kernels on text and file names only: nothing here reads the drawing or the view.
#pragma once

#include <QByteArray>
#include <QString>

namespace qlm {

struct Mundo_Foto {
    double PixelX = 0, Giro = 0, PixelY = 0, X1 = 0, Y1 = 0;
};

// Reads the fields a world file's text holds into `m`. Lines end with CR LF, CR or LF alone (the
// last line with or without its end). Numbers may carry a decimal comma. Fewer than six lines
// leave `m` as it was and answer false.
bool Mundo_Lee_Texto(const QByteArray& texto, Mundo_Foto& m);

// The six lines, CR LF each. Numbers always with "." (other programs read them), up to 15
// significant digits, no zero before the point (".5"), a blank before a value that is not
// negative.
QByteArray Mundo_Texto(const Mundo_Foto& m);
QString Mundo_Numero(double v);

// The world-file extensions of a photo, by its own extension (case ignored): the one written
// first, made of that extension's first and last letters and a "w", and the one searched after
// it. jpg/jpeg: jgw then tfw; bmp: bpw then tfw; tif/tiff: tfw; png: pgw then tfw; gif: gfw then
// tfw; a photo without an extension of two letters or more: none.
struct Mundo_Extensiones {
    QString propia, alternativa;
};
Mundo_Extensiones Mundo_Extensiones_De(const QString& foto);

// The photo path with its extension replaced by `ext` ("" when the photo has no extension).
QString Mundo_Nombre(const QString& foto, const QString& ext);

// The file beside the photo with that name, found ignoring the case of its extension; "" when
// none exists.
QString Mundo_Existente(const QString& nombre);

// The search: the world file that exists (own extension first, then the alternative), or the
// name to create (own extension) with `existe` false. `ext` gets the extension used.
QString Mundo_Busca(const QString& foto, bool& existe, QString& ext);

} // namespace qlm
