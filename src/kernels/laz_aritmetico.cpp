/*
 * Sets up and adapts the symbol models and lays out the integer decompressor built on them.
 * Actualiza turns symbol counts into cumulative 15-bit frequencies, at intervals that grow up to a
 * cap.
 */
#include "kernels/laz_aritmetico.h"

#include <climits>

namespace qlm::laz {

Modelo_Simbolos::Modelo_Simbolos(uint32_t n, bool codifica) : N(n), Ultimo(n - 1), Codifica(codifica) {
    if (!codifica && n > 16) {
        // For 256 symbols bits ends at 6: 64 slots and a shift of 9.
        uint32_t bits = 3;
        while (n > (1u << (bits + 2))) ++bits;
        const uint32_t tamano = 1u << bits;
        Tabla_Desplaza = kSim_Desplaza - bits;
        Tabla_Max = tamano;
        Tabla.assign(tamano + 2, 0);
    }
    Distribucion.assign(n, 0);
    Cuentas.assign(n, 1);
    // Total starts at 0, so adding Ciclo = n matches the n counts of 1.
    Ciclo = n;
    Actualiza();
    Faltan = Ciclo = (n + 6) >> 1;
}

void Modelo_Simbolos::Actualiza() {
    if ((Total += Ciclo) > kSim_Max) {
        Total = 0;
        // Halving rounds up so that no count drops to 0, which would leave a symbol without an
        // interval.
        for (uint32_t& c : Cuentas) Total += (c = (c + 1) >> 1);
    }
    const uint32_t escala = 0x80000000u / Total;
    uint32_t suma = 0;
    if (Tabla.empty()) {
        for (uint32_t k = 0; k < N; ++k) {
            Distribucion[k] = (escala * suma) >> (31 - kSim_Desplaza);
            suma += Cuentas[k];
        }
    } else {
        uint32_t s = 0;
        for (uint32_t k = 0; k < N; ++k) {
            Distribucion[k] = (escala * suma) >> (31 - kSim_Desplaza);
            suma += Cuentas[k];
            const uint32_t w = Distribucion[k] >> Tabla_Desplaza;
            while (s < w) Tabla[++s] = k - 1;
        }
        // Filling runs to Tabla_Max + 1 because the decoder also reads entry t + 1.
        Tabla[0] = 0;
        while (s <= Tabla_Max) Tabla[++s] = N - 1;
    }
    Ciclo = (5 * Ciclo) >> 2;
    const uint32_t max = (N + 6) << 3;
    if (Ciclo > max) Ciclo = max;
    Faltan = Ciclo;
}

Entero_Comprimido::Entero_Comprimido(uint32_t bits, uint32_t contextos, bool codifica) {
    if (bits && bits < 32) {
        bits_ = bits;
        rango_ = 1u << bits;
        min_ = -int32_t(rango_ / 2);
    } else {
        bits_ = 32;
        // A range of 0 turns off the wrap in Lee.
        rango_ = 0;
        min_ = INT_MIN;
    }
    k_.reserve(contextos);
    for (uint32_t i = 0; i < contextos; ++i) k_.emplace_back(bits_ + 1, codifica);
    corr_.reserve(bits_ + 1);
    corr_.emplace_back(2, codifica);          // unused: k = 0 takes the bit model
    for (uint32_t i = 1; i <= bits_; ++i) corr_.emplace_back(i <= kAlto ? 1u << i : 1u << kAlto, codifica);
}

} // namespace qlm::laz
