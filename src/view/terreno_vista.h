// Display state of the terrain that lives beside the drawing: the shading switch, the contour
// counts last shown, the contour highlighted under the cursor and the colour legend's switch.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Terreno_Vista_Datos {
    int16_t Sombreado_MDT = 0;             // -1: terrain colours shaded by each triangle's slope
    int32_t NCurvas_Mostradas = 0;         // contour lines counted for display
    int32_t NVertices_Mostrados = 0;       // their vertices (or traced segments, bands' levels); -1 not known
    // The painter that wrote it last counted what lies in the view (bands, traced contours), not
    // the whole stored set: a picture put together from parts painted for other views has no count.
    bool Cuenta_De_Vista = false;
    int32_t Curva_Resaltada = 0;           // contour drawn last with the XOR pen (0 none)
};

inline Terreno_Vista_Datos Terreno_Vista;
inline const Reinicio_Registrado Terreno_Vista_reinicio{[] { Terreno_Vista = Terreno_Vista_Datos{}; }};

} // namespace qlm
