// The terrain colouring by closed polylines: for each triangle, the layer of the closed polyline
// whose colour paints it (0 none). The colouring fills it; the layer switches keep it in step.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Tri_Color_Datos {
    Arreglo<int32_t> Tri_Color_Capa;       // 0..NTri
    int16_t Recalcular = 0;                // -1: the triangle colours must be computed again
};

inline Tri_Color_Datos Tri_Color;
inline const Reinicio_Registrado Tri_Color_reinicio{[] { Tri_Color = Tri_Color_Datos{}; }};

// True while the triangles are shown coloured by closed polylines (terrain colour mode above 4).
bool Tri_Color_Por_Pol_Activo();

} // namespace qlm
