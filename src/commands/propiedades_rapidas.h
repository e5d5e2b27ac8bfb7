// The row settings of the hover panel: group "Quiloma", sub-section "Propiedades rápidas", one
// key per row, a 16-bit number; the row shows when it is 1 or more, and a missing key shows it.
// They are read once and kept until written here (nothing else writes them) or reset.
#pragma once

#include "core/estado.h"

#include <array>
#include <cstdint>

namespace qlm {

struct Fila_Rapida {
    int clave;
    const char* grupo;                     // the content the row belongs to
    const char* fila;                      // the row, as the settings dialog names it
};
extern const Fila_Rapida Filas_Rapidas[18];

// Whether the row of that key shows. A stored value that is not a whole number raises the
// type-mismatch error (the content that asked reports it).
bool Fila_Rapida_Ver(int clave);
// Stores a row's setting ("1" or "0").
void Fila_Rapida_Pon(int clave, bool ver);

struct Filas_Rapidas_Cache {
    std::array<int8_t, 32> Valor;          // -1 not read yet, 0 hidden, 1 shown, 2 not a number
    Filas_Rapidas_Cache() { Valor.fill(-1); }
};
inline Filas_Rapidas_Cache Filas_Rapidas_Leidas;
inline const Reinicio_Registrado Filas_Rapidas_reinicio{[] { Filas_Rapidas_Leidas = Filas_Rapidas_Cache{}; }};

} // namespace qlm
