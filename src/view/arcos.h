// The pieces of polylines that follow the points being moved: straight segments and the circles
// of the circle kinds, drawn dotted at the current displacement.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

class Picture;

// One piece: consecutive vertices A (moving) and B, the polyline's colour, kind and index.
struct Arco_Pieza {
    int32_t A = 0, B = 0;
    int32_t Color = 0;
    int32_t Tipo = 0;
    int32_t Poli = 0;
};

// The piece cache filled while the selection is moved: pieces whose ends both move, and pieces
// with one moving end.
struct Arcos_Cache_Datos {
    std::vector<Arco_Pieza> Ambos;
    std::vector<Arco_Pieza> Uno;
};

inline Arcos_Cache_Datos Arcos_Cache;
inline const Reinicio_Registrado Arcos_Cache_reinicio{[] { Arcos_Cache = Arcos_Cache_Datos{}; }};

void Dibuja_Arcos_Puntos(Picture& pic);
void Arcos_Cache_Borra();

} // namespace qlm
