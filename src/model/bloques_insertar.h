// Block instances put into the active drawing: a block of the work or of the block library on
// disk follows the cursor by its base point and one click makes the instance point with its code;
// another drawing shown in red as a reference.
#pragma once

#include "core/estado.h"
#include "view/bloques_codigo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The code tail of a scale and a turn as the insertion dialogs write it: "/" and the scale when it
// is not 1; when the turn is not 0, "/" first if the scale is 1, then "/" and the turn. `uno`
// writes an unchanged scale as "/1" before a turn (the edit dialog); `enteros` writes whole
// numbers without decimals (the sheet formats); otherwise numbers carry 2 decimals.
QString Bloque_Cola(double escala, double giro, bool uno = false, bool enteros = false);

// Command "9251": a block of the work, chosen in its dialog, then placed by a click.
void Bloque_Inserta();
// Commands "9255" (plan, 0) and "9263" (elevation, -1): a block of the library, appended to the
// work unless a block of that name is there already, then placed by a click.
void Bloque_Importa(int16_t alzado);
// Command "9252": the drawing chosen in its dialog is shown in red at its own place (none when
// the dialog is cancelled).
void Bloque_Referencia_Orden();

// Starts the placing of drawing `dibujo` as the block of the pending code.
void Bloque_Insercion_Empieza(int32_t dibujo, const QString& paso1);
// The block follows the cursor at (x, y).
void Bloque_Insercion_Muestra(double x, double y);
// The click that places it: on the nearest point, or at (x, y); layer "Formatos".
void Formatos_Punto_Crea(double x, double y);

} // namespace qlm
