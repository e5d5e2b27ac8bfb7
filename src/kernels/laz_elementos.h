// The point items of compressed LAS clouds of point formats 0 to 5 (items of version 2): the
// core record of 20 bytes, the GPS time, the RGB colour and the extra bytes. Each item is
// predicted from the previous point of the same chunk and only the corrections are coded; an
// item starts from the raw first point of its chunk.
#pragma once

#include "kernels/laz_aritmetico.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qlm::laz {

// The median of the last five values, kept cheaply by a streaming insertion.
struct Mediana5 {
    std::array<int32_t, 5> v{};
    bool alta = true;
    void Anade(int32_t x);
    int32_t Valor() const { return v[2]; }
};

// Which of the 16 return classes (return r of n) and which of the 8 levels a point belongs to.
extern const uint8_t kMapa_Retorno[8][8];
extern const uint8_t kNivel_Retorno[8][8];

// The core record: coordinates, intensity, return bits, class, scan angle, user data and source.
class Punto10 {
public:
    Punto10();
    void Inicia(const uint8_t* crudo);
    void Lee(Decodificador& d, uint8_t* salida);

    int32_t X = 0, Y = 0, Z = 0;
    uint16_t Intensidad = 0, Fuente = 0;
    uint8_t Bits = 0, Clase = 0, Angulo = 0, Usuario = 0;

private:
    std::unique_ptr<Modelo_Simbolos>& modelo(std::vector<std::unique_ptr<Modelo_Simbolos>>& v, uint8_t i);
    Modelo_Simbolos cambios_{64}, angulo_[2]{Modelo_Simbolos(256), Modelo_Simbolos(256)};
    std::vector<std::unique_ptr<Modelo_Simbolos>> bits_, clase_, usuario_;
    Entero_Comprimido intensidad_{16, 4}, fuente_{16}, dx_{32, 2}, dy_{32, 22}, z_{32, 20};
    std::array<uint16_t, 16> ult_intensidad_{};
    std::array<Mediana5, 16> mx_{}, my_{};
    std::array<int32_t, 8> ult_z_{};
};

// The GPS time as its 64 bits: up to four interleaved time sequences, each predicted by a
// multiple of its last difference. Items of version 2 code an unchanged time among the multiples
// (`con_igual`); later items say it with a flag of the core record and number the codes one less.
struct Tiempo_Gps {
    static constexpr int32_t kMulti = 500, kMenos = -10, kCompleto = kMulti - kMenos + 1;
    explicit Tiempo_Gps(bool con_igual, int64_t inicial = 0);
    // False when the stream switches sequences more often than a sound writer does.
    bool Lee(Decodificador& d);
    int64_t Valor() const { return T[Ult]; }

    bool Con_Igual;
    Modelo_Simbolos Multi, Cero;
    Entero_Comprimido Ic{32, 9};
    uint32_t Ult = 0, Sig = 0;
    std::array<int64_t, 4> T{};
    std::array<int32_t, 4> Dif{}, Extremos{};
};

// The GPS time item of formats 1, 3, 4 and 5.
class Tiempo11 {
public:
    void Inicia(const uint8_t* crudo);
    bool Lee(Decodificador& d, uint8_t* salida);

private:
    Tiempo_Gps t_{true};
};

// The RGB of one point from the last one `u` into `c`: the low and high bytes of each channel
// that changed, green and blue predicted from the change of red.
void Lee_RGB(Decodificador& d, Modelo_Simbolos& usados, std::array<Modelo_Simbolos, 6>& dif, const uint16_t* u, uint16_t* c);

// RGB colour of formats 2, 3 and 5.
class Color12 {
public:
    Color12();
    void Inicia(const uint8_t* crudo);
    void Lee(Decodificador& d, uint8_t* salida);

private:
    Modelo_Simbolos usados_{128};
    std::array<Modelo_Simbolos, 6> dif_;
    std::array<uint16_t, 3> ult_{};
};

// Extra bytes: each byte predicted by the same byte of the previous point.
class Bytes_Extra {
public:
    explicit Bytes_Extra(size_t n);
    void Inicia(const uint8_t* crudo);
    void Lee(Decodificador& d, uint8_t* salida);

private:
    std::vector<Modelo_Simbolos> m_;
    std::vector<uint8_t> ult_;
};

} // namespace qlm::laz
