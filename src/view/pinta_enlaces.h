// What the painters read of subsystems that keep their own state: the selection lists and the
// road switches. One place, so the painters do not depend on how those subsystems store them.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm::pinta {

std::vector<int32_t> Sel_Polilineas();
std::vector<int32_t> Sel_Puntos();
std::vector<int32_t> Sel_Textos();

// The point label settings of the user (colours, positions, decimals).
struct Rotulos_Ajustes {
    int32_t Color_Numero = 0xFFFFFF, Color_Nombre = 0xFFFF, Color_Codigo = 0xFF00, Color_Cota = 0xFF;
    int32_t Pos_Nombre = 1, Pos_Numero = 2, Pos_Codigo = 1, Pos_Cota = 3;
    int16_t Decimales_X = 2, Decimales_Y = 2, Decimales_Z = 2;
};
Rotulos_Ajustes Rotulos_Lee();
// The painter turns decimals of X and Y above 3 into 2 in the user's settings.
void Rotulos_Decimales_Corrige();

// Label switches of the points among the entity switches of the drawing.
struct Rotulos_Interruptores {
    bool Rotulos, Numero, Nombre, Cota, Codigo;
};
Rotulos_Interruptores Rotulos_Ver();

} // namespace qlm::pinta
