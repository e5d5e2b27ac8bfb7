// Text point import into the work: the whole file, or only the points inside a picked polyline,
// into the active drawing or into a drawing of their own.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Commands 1312 and (through the menu's helper) the examples: imports the text point file
// `ruta`; an empty name asks for the file and then how to read it. The first argument is unused.
void Ascii_Importa(int16_t bandera, const QString& ruta);

// Command 1316 after the pick: imports the points of a file that lie inside polyline `pol`; an
// index out of range does nothing.
void Leer_Ascii(int32_t pol);

// A whole-file import followed by the automatic sketch of polylines by point code.
void Ascii_Lee_y_Autocroquis();

// Turns the working arrays into a drawing of `n` points: one yellow layer "Puntos", no terrain
// model, polylines or contours, an empty undo history, the view fitted and redrawn. The texts it
// holds stay, on their own layers after "Puntos".
void Haz_dibujo(int32_t n);

} // namespace qlm
