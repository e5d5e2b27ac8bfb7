// The command that shows every point of the active drawing with its geographic coordinates in the
// point table editor, where points can be edited, added and put on new layers.
#pragma once

#include <cstdint>

namespace qlm {

// Most points the editor takes.
inline constexpr int32_t Utm_Puntos_Maximo = 32700;

// Command "Utm a Geográficas:".
void Utm_a_Geograficas();

// The UTM zone of the works, as kept by the zone lists (item 1..60 north, 61..120 south): the
// zone with its sign (negative south), and back.
int16_t Huso_Guardado();
void Huso_Guarda(int16_t huso);

} // namespace qlm
