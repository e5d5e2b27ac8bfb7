// The current selection: four lists of indices (polylines, points, texts, triangles), each a
// Long count and a growable Long array of indices 1..count.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Seleccion_Datos {
    int32_t NPol = 0;
    Arreglo<int32_t> Pol;
    int32_t NPuntos = 0;
    Arreglo<int32_t> Puntos;
    int32_t NTex = 0;
    Arreglo<int32_t> Tex;
    int32_t NTri = 0;                      // triangle indices run 0..NTri of the drawing
    Arreglo<int32_t> Tri;
    int16_t Bloques = 0;                   // block instances selected
};

inline Seleccion_Datos Seleccion;
inline const Reinicio_Registrado Seleccion_reinicio{[] { Seleccion = Seleccion_Datos{}; }};

// Empties the four selection lists and the blocks flag.
inline void Sel_Anula() { Seleccion = Seleccion_Datos{}; }

} // namespace qlm
