// The grade lines computed this run, kept with the input they came from: a line drawn, densified
// or looked up again unchanged is not computed again. The input (vertices, Kv values, mode and
// step) is itself the version stamp.
#pragma once

#include "core/estado.h"
#include "road/rasante_calculo.h"

#include <memory>
#include <vector>

namespace qlm {

struct Rasante_Calculos_Datos {
    struct Entrada {
        Rasante_Entrada Entrada_;
        std::shared_ptr<const Rasante_Calculo> Calculo;
    };
    std::vector<Entrada> Entradas;         // most recently used last
    int64_t Calculos = 0;                  // computations made (for tests and benchmarks)
};

inline Rasante_Calculos_Datos Rasante_Calculos;
inline const Reinicio_Registrado Rasante_Calculos_reinicio{[] { Rasante_Calculos = Rasante_Calculos_Datos{}; }};

// The computation of the input, made and kept when missing. May raise run-time errors of the
// computation (a curve too long to sample).
std::shared_ptr<const Rasante_Calculo> Rasante_Calculada(const Rasante_Entrada& e);

} // namespace qlm
