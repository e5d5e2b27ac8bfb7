// Height colour ramps: the ramp of colour rule 4 (magenta, red, yellow, green, cyan, blue), the
// five special ramps the view chooses by the sign of the heights (red, blue, warm, white-blue and
// the drawing's own two-sided ramp), and the colour of an index or a height on the ramp built last.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

struct Colores_Z_Datos {
    std::vector<int32_t> Tabla;            // the ramp, index 0 the lowest
    int32_t Colores_Z_Pasos = 0;           // steps of the ramp (NColores_Z): lookups reach index + 1
    // Density of the special ramps, from the colour-density list ("x16" gives 16 and 50).
    int32_t Colores_Paso_A = 16;           // red, blue and white-blue ramps
    int32_t Colores_Paso_B = 50;           // warm and two-sided ramps
};

inline Colores_Z_Datos Colores_Z;
inline const Reinicio_Registrado Colores_Z_reinicio{[] { Colores_Z = Colores_Z_Datos{}; }};

// The default ramp (rule "4-Diferentes por Z" and the terrain): magenta, red, yellow, green, cyan
// and blue in five runs; 15 colours and 13 steps at the default density.
void Colores_Z_Tabla();
// The special ramps: shades of red, shades of blue, magenta-red-yellow-white, white-magenta-blue,
// and the active drawing's two-sided ramp (red below, blue above; swapped when the drawing has a
// reference height).
void Colores_Z_Rojos();
void Colores_Z_Azules();
void Colores_Z_Calidos();
void Colores_Z_Blanco_Azul();
void Colores_Z_del_Dibujo();
// Entry i of the ramp; white below 0 or beyond the last step + 1.
int32_t Color_de_Indice(int32_t i);
// The ramp colour of a height between a top and a base height: entry CLng(|z - base| / step) with
// step |top - base| / NColores_Z (1 when 0); white beyond the ramp.
int32_t Color_de_Z(double z, double arriba, double base);
// The green of a slope in percent (darker for flatter ground).
int32_t Color_Pendiente_Verde(double p);
// White for a height of 0; otherwise the ramp colour of CLng(|Z - ZMin| / step), white outside.
int32_t Color_de_Z_Punto(double z);

} // namespace qlm
