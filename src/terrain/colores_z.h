// Height colour ramps of the points: the ramp of colour rule 4 (magenta, red, yellow, green,
// cyan, blue), the ramp of rule 2 (dark to light red), and the colour of a height on the ramp
// built last, between the view's ZMin and ZMax.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

struct Colores_Z_Datos {
    std::vector<int32_t> Tabla;            // the ramp, index 0 the lowest
    int32_t Colores_Z_Pasos = 0;           // colours of the ramp
};

inline Colores_Z_Datos Colores_Z;
inline const Reinicio_Registrado Colores_Z_reinicio{[] { Colores_Z = Colores_Z_Datos{}; }};

// Six-colour ramp of the rule "4-Diferentes por Z".
void Colores_Z_Tabla();
// Red ramp of the rule "2-Degradado por Z (rojo)".
void Colores_Pon();
// White for a height of 0; otherwise the ramp colour of CLng(|Z - ZMin| / step), white outside.
int32_t Color_de_Z_Punto(double z);

} // namespace qlm
