// Number of block instances of the active drawing.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Bloques_Cuenta_Datos {
    int32_t Bloques_Numero = 0;            // points whose code begins "**" or "##" (also NBloques)
};

inline Bloques_Cuenta_Datos Bloques_Cuenta;
inline const Reinicio_Registrado Bloques_Cuenta_reinicio{[] { Bloques_Cuenta = Bloques_Cuenta_Datos{}; }};

// Counts the block instances into Bloques_Numero (0 while the 3D view is on).
void Numero_Bloques();

} // namespace qlm
