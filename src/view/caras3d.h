// The store of 3D faces the CAD, DXF and KML exports read: whole terrain triangles and the
// hypsometric band pieces gathered while the export redraws the coloured terrain. A triangle is a
// face whose fourth corner repeats the first.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Cara3D {
    double X1 = 0, X2 = 0, X3 = 0, X4 = 0;
    double Y1 = 0, Y2 = 0, Y3 = 0, Y4 = 0;
    double Z1 = 0, Z2 = 0, Z3 = 0, Z4 = 0;
    int32_t Color_CAD = 0;                 // CAD colour number of the colour
    int32_t Color = 0;                     // R + 256 G + 65536 B
    QString Texto;                         // kept by whole-triangle faces for the DXF export
};

struct Caras3D_Datos {
    int32_t NCaras3D = 0;
    std::vector<Cara3D> Caras;             // faces 1..NCaras3D at [1..]; element 0 is not a face
    int16_t Recoger_Caras3D = 0;           // -1 while the export gathers colours and faces
    std::vector<int32_t> Tri_Color_Exportar; // one colour per triangle 0..NTri, gathered for the export
};

inline Caras3D_Datos Caras3D;
inline const Reinicio_Registrado Caras3D_reinicio{[] { Caras3D = Caras3D_Datos{}; }};

// Empties the store (the band painter does it at the start of every painting).
void Caras3D_Vacia();

// Stores one band piece (corners 0..n-2 of x, y, z; n the closed point count 4, 5 or 6) as one
// face, or two for a pentagon unless its corners 0, 3 and 4 lie on one line as far as their
// slopes to four decimals show.
void Guarda_TRI(const double* x, const double* y, const double* z, int32_t n, int32_t color);

} // namespace qlm
