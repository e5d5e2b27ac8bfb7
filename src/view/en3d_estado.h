// State of the parallel 3D view of the active drawing.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct En3D_Estado_Datos {
    int16_t Activa = 0;                    // -1 while the 3D view is on
    double Exageracion = 1;                // vertical exaggeration
    double Xc = 0, Yc = 0, Zc = 0;         // view centre
    double Rx = 0, Ry = 0, Rz = 0;         // rotation angles (radians)
    double Giro = 0, Of = 0;               // added turns about Z
    // True coordinates of every point while the view is on, indexed like the point arrays.
    Arreglo<double> Xs, Ys, Zs;
};

inline En3D_Estado_Datos En3D_Estado;
inline const Reinicio_Registrado En3D_Estado_reinicio{[] { En3D_Estado = En3D_Estado_Datos{}; }};

} // namespace qlm
