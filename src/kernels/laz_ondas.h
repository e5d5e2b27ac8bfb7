// The waveform item of compressed LAS clouds (point formats 4, 5, 9 and 10): the descriptor
// index, the offset of the waveform data (the same, the next packet, a 32-bit jump or a new
// 64-bit offset), the packet size, the return point and the three components of the direction,
// each predicted from the last point.
#pragma once

#include "kernels/laz_aritmetico.h"
#include "kernels/laz_capas.h"

#include <array>
#include <cstdint>

namespace qlm::laz {

// The models and the state of the offset prediction.
struct Modelos_Onda {
    Modelo_Simbolos Indice{256};
    std::array<Modelo_Simbolos, 4> Salto{Modelo_Simbolos(4), Modelo_Simbolos(4), Modelo_Simbolos(4), Modelo_Simbolos(4)};
    Entero_Comprimido Ic_Salto{32}, Ic_Tamano{32}, Ic_Retorno{32}, Ic_Xyz{32, 3};
    int32_t Ult_Salto = 0;
    uint32_t Ult_Simbolo = 0;
};

// The 29 bytes of a waveform descriptor from the last point's 28 bytes after its index.
void Lee_Onda(Decodificador& d, Modelos_Onda& m, const uint8_t* ult28, uint8_t* salida);

// The item of formats 4 and 5 (version 1).
class Onda13 {
public:
    void Inicia(const uint8_t* crudo);
    void Lee(Decodificador& d, uint8_t* salida);

private:
    Modelos_Onda m_;
    std::array<uint8_t, 28> ult_{};
};

// The item of formats 9 and 10, in a layer of its own, per scanner channel.
class Onda14 {
public:
    explicit Onda14(bool v4) : v4_(v4) {}
    void Inicia(const uint8_t* crudo, Capa* capas, uint32_t contexto);
    void Lee(uint8_t* salida, uint32_t contexto);

    struct Canal {
        std::array<uint8_t, 29> Ult{};
        Modelos_Onda M;
    };

private:
    bool v4_;
    Capa* c_ = nullptr;
    Canales<Canal> canales_;
};

} // namespace qlm::laz
