// The cursor position, the clipboard text and the bitness of the system.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// The pointer's position on the screen, in pixels.
int32_t Raton_Pos_X();
int32_t Raton_Pos_Y();

// Empties the clipboard and puts the text in it as plain text.
void Portapapeles_Pon_Texto(const QString& texto);

// "64" on a 64-bit system, else "32".
QString Sistema_Bits();

} // namespace qlm
