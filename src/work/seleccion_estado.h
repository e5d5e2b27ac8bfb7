// The selection of the active drawing: four lists, each a count and an index list whose entries
// 1..count carry the indices (entry 0 is never read, also for triangles, whose own indices start
// at 0), and the state kept beside it.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Seleccion_Datos {
    int32_t NSelPol = 0;
    Arreglo<int32_t> SelPol;
    int32_t NSelPto = 0;
    Arreglo<int32_t> SelPto;
    int32_t NSelTex = 0;
    Arreglo<int32_t> SelTex;
    int32_t NSelTri = 0;                   // triangle indices run 0..NTri of the drawing
    Arreglo<int32_t> SelTri;
    int32_t Pol_Bajo_Cursor = 0;           // polyline picked by the last selection click
    // Counts last shown in the properties panel (points, polylines, texts).
    int32_t Mostrados_Pto = 0, Mostrados_Pol = 0, Mostrados_Tex = 0;
    int16_t Ventana_Pendiente = 0;         // -1 while a selection window has its first corner
    // Marks of the selection were painted on the picture since it was last cleared; and marks
    // of a selection dropped since are still there (Seleccion_Al_Dia, view/, takes them away).
    bool Marcas_En_Dibujo = false;
    bool Marcas_Sueltas = false;
};

inline Seleccion_Datos Seleccion;
inline const Reinicio_Registrado Seleccion_reinicio{[] { Seleccion = Seleccion_Datos{}; }};

// Empties the four lists (each back to the single entry 0), clears the polyline under the cursor
// and a pending selection window. The counts last shown in the panel stay.
void Sel_Anula();
// A cleared picture holds no marks of the selection.
inline void Sel_Marcas_Borradas() { Seleccion.Marcas_En_Dibujo = Seleccion.Marcas_Sueltas = false; }

} // namespace qlm
