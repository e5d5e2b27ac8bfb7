// The computed axes kept for painting: each computation is stored with the input it came from
// (its vertices, codes and settings), so that a redraw of an unchanged axis paints from what is
// kept instead of computing it again. The input itself is the version stamp: an edit of a vertex,
// a code or a setting gives another input and a new computation.
#pragma once

#include "core/estado.h"
#include "kernels/eje_calculo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qlm {

struct Eje_Cache_Entrada {
    uint64_t Huella = 0;                   // hash of the input, for a quick first comparison
    Eje_Entrada Entrada;
    std::shared_ptr<const Eje_Resultado> Resultado;
    bool Informado = false;                // its errors were reported once
};

struct Eje_Cache_Datos {
    std::vector<Eje_Cache_Entrada> Entradas; // most recently used last
    int64_t Calculos = 0;                  // computations made (for tests and benchmarks)
};

inline Eje_Cache_Datos Eje_Cache;
inline const Reinicio_Registrado Eje_Cache_reinicio{[] { Eje_Cache = Eje_Cache_Datos{}; }};

// The kept computation of the input, or null.
Eje_Cache_Entrada* Eje_Cache_Busca(const Eje_Entrada& e);
// The kept computation of the input, computed and kept when missing.
Eje_Cache_Entrada& Eje_Cache_Calcula(const Eje_Entrada& e);

uint64_t Eje_Huella(const Eje_Entrada& e);

} // namespace qlm
