// Colour helpers shared by the painters and the CAD export. Colours are 32-bit values with red in
// the low byte (red + 256 green + 65536 blue).
#pragma once

#include <cstdint>

namespace qlm {

inline constexpr int32_t Color_RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline constexpr int32_t Color_Gris_Fondo = 3159088;   // the dark grey background (48, 52, 48)
inline constexpr int32_t Color_Blanco = 16777215;

// A hue ramp for indexes 0..60: black up to 2, then orange, red, magenta, blue, cyan, green and
// yellow in steps of two indexes; yellow from 61 on.
int32_t Color_Indice_RGB(int32_t indice);

// The CAD colour number of one of the program's ramp colours (exact match), 7 for any other.
int16_t Vcadd(int32_t color);

// The colour to draw with on a background: white for black or the dark grey on black, black for
// white on white, the colour itself otherwise.
int32_t Color_Contrario(int32_t fondo, int32_t color);

// The RGB colour of a number of the standard 256-entry CAD palette (1..255; 0 and 256 give black).
int32_t Color_ACI_RGB(int indice);
// The palette number nearest to an RGB colour (1..255; the lowest number on a tie).
int32_t Color_ACI_Cercano(int32_t color);

} // namespace qlm
