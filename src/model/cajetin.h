// The title-block attributes of the sheet formats: kept with the work (in its hidden DATOS1
// drawing, text slots 51 to 67) and in the settings (section "Cajetin"), edited in their dialog
// and written into the texts of a sheet format just appended to the work.
#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

// Number of attributes and the text slot of a sheet format that receives each (1..17).
inline constexpr int Cajetin_Atributos = 17;
int Cajetin_Ranura_Formato(int atributo);

// The dialog "Atributos Cajetin:". `escala` is the scale denominator shown as "1/" + it; it
// comes back empty when the user cancels. `reducido` -1 shows and stores attributes 1 to 13 only.
void Propiedades_Cajetin(QString& escala, int16_t reducido);

// The reduced dialog of the PDF of a folder: the project's title, engineer, consultant, date,
// numbers and reference; the other attributes are stored empty. `escala` comes back empty when
// the user cancels.
void Propiedades_Cajetin_Carpeta(QString& escala);

// Writes the work's attributes into the texts of the sheet format that is the last drawing of
// the work (not counting the hidden DATOS1 one); slot 13 gets "1/" + `escala`. A format with
// fewer than 36 texts is refused with a message. A value wider than its cell is wrapped onto as
// many lines as the cell holds (the title's and the designation's lines share their cell), its
// letters made smaller only down to a capital of 1.8 mm; what still does not fit ends with "…".
// The lines after a value's first are texts of the format's layer "Cajetin Lineas", written
// anew each time.
void Formato_Atributos(const QString& escala);

// Writes texts at slots of the sheet format `dibujo` (its working arrays when it is the active
// block drawing), fitted into their cells as Formato_Atributos fits them.
void Cajetin_Formato_Escribe(int32_t dibujo, const std::vector<std::pair<int, QString>>& valores);

// The project's title of the work's title block, its two lines joined; empty when the work holds
// none.
QString Cajetin_Titulo();

} // namespace qlm
