// Number of block instances of the active drawing.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Bloques_Cuenta_Datos {
    int32_t Bloques_Numero = 0;            // points whose code begins "**" or "##" (also NBloques)
    // The codes last counted (sharing the working array's storage while nobody writes to it) and
    // their count, so that a redraw of an unchanged survey does not read every code again.
    Arreglo<QString> Codigos;
    int32_t Codigos_N = -1, Codigos_Bloques = 0;
};

inline Bloques_Cuenta_Datos Bloques_Cuenta;
inline const Reinicio_Registrado Bloques_Cuenta_reinicio{[] { Bloques_Cuenta = Bloques_Cuenta_Datos{}; }};

// Counts the block instances into Bloques_Numero (0 while the 3D view is on). The codes are read
// again only when the code array or the point count changed since the last count.
void Numero_Bloques();

// The count of block instances among the first n codes, known as they were written: the next
// count of unchanged codes reads none of them.
void Bloques_Cuenta_Pon(const Arreglo<QString>& codigos, int32_t n, int32_t bloques);

} // namespace qlm
