// The display zone: while in force only the points inside it are drawn and window selection skips
// what lies outside it.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Zona_Vista_Datos {
    int16_t Activa = 0;                    // -1 in force
    double Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
};

inline Zona_Vista_Datos Zona_Vista;
inline const Reinicio_Registrado Zona_Vista_reinicio{[] { Zona_Vista = Zona_Vista_Datos{}; }};

} // namespace qlm
