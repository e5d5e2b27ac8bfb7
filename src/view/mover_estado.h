// What a point move leaves for the painters: the triangles, the polylines and the segments of
// long polylines that use the moved point, and the point itself. Filled by the move commands, emptied at the
// end of the move.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

struct Mover_Tramo {
    int32_t P1 = 0, P2 = 0;                // point indices of the segment
    int16_t Capa = 0;                      // layer of its polyline
};

struct Mover_Estado_Datos {
    std::vector<int32_t> Mover_Triangulos; // triangles with the point as a corner
    std::vector<int32_t> Mover_Polilineas; // polylines (fewer than 14000 vertices) using the point
    std::vector<Mover_Tramo> Mover_Tramos; // segments of the longer ones
    int32_t Punto_Movido = 0;              // the point being moved (0 none)
    int32_t Punto_Oculto = 0;              // block point hidden for the redraw before its rubber band
    int16_t Es_Bloque = 0;                 // 1: the moved point is a block instance ("**", "##")
    // The drag writes into blocks of the picture whose pixels the area repaint keeps (its erasing
    // and each preview), not over a copy of the whole; and whether a preview is drawn.
    bool Por_Bloques = false, Vista_Puesta = false;
};

inline Mover_Estado_Datos Mover;
inline const Reinicio_Registrado Mover_reinicio{[] { Mover = Mover_Estado_Datos{}; }};

} // namespace qlm
