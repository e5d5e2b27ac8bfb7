// Dimensions made with the mouse: the height dialog, the start of the eight dimension commands,
// the previews that follow the mouse in the preview text slot 0, the creation of the dimension
// as a text record, and the angular dimension between two polyline sides.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The dimension height dialog; `letra` chooses the title ("H", "V", "G", "A", "C", "E").
void Rotular_Cota_Dialogo(const QString& letra);

// The row of a dimension command: the dialog (always, or only while no height is pending), then
// the command with its keyword, kind ("5" aligned ... "12" scale), needs, picking and prompts.
void Cota_Orden(const QString& letra, bool siempre, const QString& necesita, const QString& clave,
                const QString& tipo, const QString& recoge, const QString& paso1, const QString& paso2);

// Preview between the two points of the pair (horizontal, vertical, aligned, grid, scale).
void Texto_Mueve_Muestra();
// Preview while the dimension line is placed by the third point.
void Texto_modificar_seleccionado_3(double x, double y);
// Preview of the next dimension of a chain; false when the pointer lies between (or on) the
// measured points of the last dimension, where no new dimension can follow.
bool Texto_H_continua(double x, double y);
// Appends the preview dimension as a new text.
void Texto_Crea_Raton();
// Fills the preview slot from the pair taken (the click that completes it).
void Cota_Muestra_Llena();

// The angular dimension between the sides picked into Pol1/Pto1 and Pol2/Pto2 of the engine,
// at the radius of the pointer: preview in slot 0 (flag 0) or a new text (flag -1).
void Etiqueta_Crea(double x, double y, int16_t bandera);

} // namespace qlm
