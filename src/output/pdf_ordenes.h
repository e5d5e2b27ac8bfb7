// The PDF commands: the screen view (1611, 8868), the view as a plain sheet (1614), the sheet
// formats inserted in the drawing (1613), and every cross-section profile (1612) or typical
// section (1618) of the work as one document of sheets on a sheet format with its title block.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

void Pdf_Pantalla();
void PDF_Extesion();
// `pagina_run` 0 for the command (which counts the formats and asks); a folder run passes its
// sheet number and document name and prints at once. False when nothing was printed because the
// user cancelled or the document could not start.
bool Pdf_Cajetines(int32_t pagina_run, const QString& documento);

// The folder run for "PERFIL" or "SECCION".
void Pdf_Carpeta(const QString& tipo);

// The paper dialog of the folder run: "A4" .. "A0", or "" when cancelled (after a message when
// there is nothing to print).
QString Propiedades_Carpeta_Pdf(const QString& tipo);

// Long side of a paper used by the folder run, over the A4 sheet's 297 mm (1 for an unknown paper).
double Carpeta_Papel_Factor(const QString& papel);
// The scale denominator of the folder run for a width-to-paper ratio h: the smallest of 10, 20,
// 25, 30, 40, 50, 75, 100 ... 3000 whose bound (the denominator × 0.297; 22.27 for 75) holds h,
// with 10 only below 2.97; 5000 above 891.
double Carpeta_Escala(double h);

// Places the view of the active drawing (sheet `hoja` of the run) in the middle of the paper at
// the run's common scale and gives the sheet format's factor (denominator / 1000, 3 decimals).
// The common width is taken on sheet 1 over the drawings of the kind.
QString Pdf_Formato_Papel(int32_t hoja, const QString& tipo, const QString& papel);

} // namespace qlm
