// The fixed zoom window: while it is on, the painters draw only what lies inside its limits.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Ventana_Fija_Datos {
    int16_t Activa = 0;                    // -1 on (also Ventana_Fija)
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;  // world limits (Ventana_Fija_Limites)
    double ZMax = 0, ZMin = 0;             // heights of the visible points strictly inside
};

inline Ventana_Fija_Datos Ventana_Fija;
inline const Reinicio_Registrado Ventana_Fija_reinicio{[] { Ventana_Fija = Ventana_Fija_Datos{}; }};

} // namespace qlm
