// Division of one polyline segment: new points at equal parts, at a fixed spacing or at the
// clicked distance, inserted as vertices between the segment's ends.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// The number of parts and the spacing offered the next time, kept for the run.
struct Division_Memoria_Tipo {
    double Partes = 2;
    double Espaciado = 10.0;
};
inline Division_Memoria_Tipo Division_Memoria;
inline const Reinicio_Registrado Division_Memoria_reinicio{[] { Division_Memoria = Division_Memoria_Tipo{}; }};

// Divides the segment from vertex s to s + 1 of polyline `pol`. Modes: 0/1 equal parts, 2/3 a
// spacing, 4/5 the clicked point (XC, YC); even modes take heights along the segment (code
// "Z_Pol"), odd ones from the terrain model ("Z_Mdt"). Redraws.
void Poli_Divide_Segmento(int32_t pol, int32_t s, int16_t modo, double XC, double YC);

} // namespace qlm
