// A listing of one stream of lines printed page by page on the listings' printer: the page header
// (title, file name, column block) at the top of every page, a new page whenever the print
// position passes the foot of the text area, and the footer.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Where a page's text ends, in twips from the top of the printable area.
inline constexpr double Listado_Pie_Twips = 15700;

// The text with its TABs taken to the next multiple of 8 columns, as a fixed-pitch printout
// lines them up.
QString Tabuladores_Expande(const QString& texto);

// Prints `cuerpo` (lines ended by CR LF; what follows the last line end is not printed). Unless
// `sin_cabecera` is set, every page is headed by `titulo`, `fichero` and `columnas`, the first one
// with `continuacion` (0: letterhead and date). The footer `pie` ends the text when `fin` is -1 or
// when its last line ended a page.
void Pdf_Guarda_ImagenSECC(const QString& pie, const QString& cuerpo, const QString& fichero, const QString& titulo,
                           const QString& columnas, int16_t sin_cabecera, int32_t continuacion, int16_t fin);

// The active drawing to paper when it is a document (a listing kept in the work, a stake-out
// listing): its text printed as a listing headed by the document's name, on as many pages as it
// takes, a line too wide for the sheet carried on to the next. An empty document is not printed
// and the user is told so. False when the active drawing is no document.
bool Pdf_Documento_Activo();

} // namespace qlm
