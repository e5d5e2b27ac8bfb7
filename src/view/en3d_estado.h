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
    int16_t Caja_Ver = 0;                  // the box switch
    int16_t Reproyectar = 0;               // -1: the points must be projected again (En3D_Reproyectar)
    int16_t Reordenar = 0;                 // -1: the depth order must be redone (En3D_Reordenar)
    int16_t Arrastrando = 0;               // -1 while a mouse drag turns the view (En3D_Arrastrando)
    int16_t Modo_Mano = 0;                 // -1: the 3D hand mode is on
    int16_t Ejes_Ver = 0;                  // -1: the axis gizmo is shown
    int16_t Solo_2D = 0;                   // "3D_2D": -1 leaves points at height 0 out of the box
    // Box of the saved coordinates (the view centre is its centre).
    double Caja_XMax = 0, Caja_YMax = 0, Caja_ZMax = 0, Caja_XMin = 0, Caja_YMin = 0, Caja_ZMin = 0;
};

inline En3D_Estado_Datos En3D_Estado;
inline const Reinicio_Registrado En3D_Estado_reinicio{[] { En3D_Estado = En3D_Estado_Datos{}; }};

} // namespace qlm
