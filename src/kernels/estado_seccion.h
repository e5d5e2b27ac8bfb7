// The status text a cross section of a road axis keeps in its Perfil_Bloque (second String): what
// the grade projection, the fitting of the typical section, the topsoil measurement, a measurement
// between two terrain models and a later move of the grade line left there.
//
//   "Seccion"       the grade elevation was written and the section waits to be fitted;
//   "SeccionDT"     fitted, its left and right sides in cut (D) or fill (T), no topsoil measured;
//   "4.17"          fitted and measured with a topsoil depth: the topsoil area, m2, written with
//                   two decimals as the measurement writes it (with a decimal comma, "4,17",
//                   read as well);
//   "CUVICADO"      cut and fill measured between two terrain models (the last section measured
//                   holds that measurement's listing instead), whatever the grade line;
//   "Seccion|z|e"   boxed with status e ("SeccionDT" or a topsoil area) at grade elevation z, the
//                   grade line moved since: the section holds the line's elevation for the band
//                   tables and sheets, while its areas are those of z; the grade line brought back
//                   to z gives e back.
// Any other text (the direction the sections of a terrain model are cut in, an empty text) is a
// section that was never boxed.
//
// What a status stands for is read here alone, with one micrometre rule for a grade elevation that
// moved: the earthwork listings ask whether a section waits for a new boxing (Seccion_Sin_Cubicar),
// the refresh of the sections before a longitudinal drawing is drawn writes the status a moved
// grade leaves (Estado_Rasante_Movida), and the boxing's volumes read the topsoil area.
#pragma once

#include <QString>
#include <optional>

namespace qlm {

inline const QString Estado_Seccion_Proyectada = QStringLiteral("Seccion");
inline const QString Estado_Seccion_Medida = QStringLiteral("CUVICADO");
// The title that opens the listing of the volume between two terrain models.
inline const QString Titulo_Volumen_2MDT = QStringLiteral("Volumen entre dos MDT");

// Within a micrometre a section's grade elevation has not moved: after an edit of the grade line
// the stations it did not move come back from the dense line with rounding noise (some 1e-14 m),
// and what a micrometre more or less changes in a section's areas is not 1e-4 m2.
inline constexpr double Cota_Rasante_Igual = 1e-6;

// Whether grade elevation `linea` is not `guardada` (more than a micrometre off, or not a number).
bool Rasante_Movida(double guardada, double linea);

// The grade elevation of a section as its grade line has it now: `linea`, the line's elevation at
// the section's station, where it moved from the elevation the section holds, `guardada` (written
// at the last projection or refresh, stale after an edit of the line until the longitudinal is
// drawn again); the held elevation itself where the line is within a micrometre of it, or where
// there is no line to read, so that an unmoved line lists the very figures it listed.
double Cota_Rasante_Vigente(double guardada, std::optional<double> linea);

// Whether the areas a section holds are not those of a boxing with the grade line as it is: it was
// never boxed, only projected, boxed at a grade elevation more than a micrometre off `rasante` (the
// grade line's elevation at its station; none when the axis has no grade line, and then the grade
// elevation the section holds, `cota_rasante`, stands for the line), or, where the topsoil is listed
// (`con_desbroce`), fitted with no topsoil measured. Sections measured between two terrain models
// stand whatever the grade line.
bool Seccion_Sin_Cubicar(const QString& estado, double cota_rasante, std::optional<double> rasante, bool con_desbroce);

// The topsoil area the status holds, m2; 0 when it holds none (a status, a direction).
double Seccion_Desbroce(const QString& estado);

// The status a section takes when its grade elevation moves from `guardada` to `nueva` (more than a
// micrometre): a boxed section keeps what its boxing left, to be given back should the line come
// back; a section moved back to the grade elevation of its boxing takes its status again; one
// measured between two terrain models keeps its status; any other waits to be fitted ("Seccion").
QString Estado_Rasante_Movida(const QString& estado, double guardada, double nueva);

} // namespace qlm
