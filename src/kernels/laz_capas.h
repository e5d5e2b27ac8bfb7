// The point items of compressed LAS 1.4 clouds (point formats 6 to 8, items of versions 3 and
// 4). A chunk holds each attribute in a layer of its own (coordinates and returns, Z, class,
// flags, intensity, scan angle, user data, source, GPS time, colour, near infrared, each extra
// byte), every layer with its own decoder; a layer left out of a chunk means the attribute never
// changes in it. Up to four scanner channels keep separate predictions: the core record says
// which channel a point belongs to and the other items follow it.
#pragma once

#include "kernels/laz_aritmetico.h"
#include "kernels/laz_elementos.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qlm::laz {

// One layer of a chunk; `Hay` false when the chunk leaves it out.
struct Capa {
    Decodificador D;
    bool Hay = false;
};

// The return number and count of LAS 1.4 (up to 15 returns) mapped to 6 return classes and 8
// levels of the height prediction.
extern const uint8_t kMapa_Retorno14[16][16];
extern const uint8_t kNivel_Retorno14[16][16];

// The fields of the LAS 1.4 core record of 30 bytes.
struct Registro14 {
    int32_t X = 0, Y = 0, Z = 0;
    uint16_t Intensidad = 0, Fuente = 0;
    uint8_t Retorno = 0, Retornos = 0, Marcas = 0, Canal = 0, Sentido = 0, Borde = 0, Clase = 0, Usuario = 0;
    int16_t Angulo = 0;
    int64_t Tiempo = 0;                   // the GPS time's 64 bits
    bool Tiempo_Cambia = false;           // the time changed at this point (a context of the next)

    static Registro14 De(const uint8_t* c);
    void Pon(uint8_t* s) const;
};

// What a scanner channel predicts from: its last point, models and sequences.
struct Canal14 {
    explicit Canal14(const Registro14& desde);
    Registro14 Ult;
    std::array<uint16_t, 8> Ult_Intensidad{};
    std::array<Mediana5, 12> Mx{}, My{};
    std::array<int32_t, 8> Ult_Z{};
    std::array<Modelo_Simbolos, 8> Cambios;
    Modelo_Simbolos Canal{3}, Retorno_Igual{13};
    std::array<std::unique_ptr<Modelo_Simbolos>, 16> Retornos, Retorno;
    std::array<std::unique_ptr<Modelo_Simbolos>, 64> Clase, Marcas, Usuario;
    Entero_Comprimido Dx{32, 2}, Dy{32, 22}, Zc{32, 20}, Intensidad{16, 4}, Angulo{16, 2}, Fuente{16};
    Tiempo_Gps Tiempo{false};
};

// Modelo_Simbolos of n symbols made on first use.
Modelo_Simbolos& Modelo_En(std::unique_ptr<Modelo_Simbolos>& m, uint32_t n);

// The core record; its nine layers are capas[0..8].
class Punto14 {
public:
    static constexpr int kCapas = 9;
    void Inicia(const uint8_t* crudo, Capa* capas, uint32_t& contexto);
    // Sets `contexto` to the new channel when the point changes channel.
    bool Lee(uint8_t* salida, uint32_t& contexto);
    uint32_t Canal() const { return actual_; }

private:
    Capa* c_ = nullptr;
    uint32_t actual_ = 0;
    std::array<std::unique_ptr<Canal14>, 4> canales_;
};

// The four scanner channels of an item that follows the core record. On a switch, a channel met
// for the first time starts from the last point of the channel left. Items of version 3 also
// predict a return to a channel already used from the point of the channel left (the habit of
// their writer); items of version 4 predict it from the channel's own last point.
template <class C>
struct Canales {
    uint32_t Actual = 0;
    std::array<std::unique_ptr<C>, 4> Todos;

    void Empieza(uint32_t canal, std::unique_ptr<C> c) {
        for (auto& t : Todos) t.reset();
        Actual = canal;
        Todos[canal] = std::move(c);
    }
    // Follows the core record to `canal`; returns the channel whose last point is the prediction.
    // `nuevo` makes a channel from the one left.
    template <class Nuevo>
    C* Sigue(uint32_t canal, bool v4, Nuevo&& nuevo) {
        C* ult = Todos[Actual].get();
        if (canal != Actual) {
            Actual = canal;
            if (!Todos[canal]) Todos[canal] = nuevo(*ult), ult = Todos[canal].get();
            else if (v4) ult = Todos[canal].get();
        }
        return ult;
    }
    C& En_Uso() { return *Todos[Actual]; }
};

// RGB (and near infrared when `nir`), one layer each.
class Color14 {
public:
    Color14(bool nir, bool v4) : nir_(nir), v4_(v4) {}
    void Inicia(const uint8_t* crudo, Capa* capas, uint32_t contexto);
    void Lee(uint8_t* salida, uint32_t contexto);

    struct Canal {
        std::array<uint16_t, 4> Ult{};
        Modelo_Simbolos Usados{128}, Nir_Usados{4};
        std::array<Modelo_Simbolos, 6> Dif{Modelo_Simbolos(256), Modelo_Simbolos(256), Modelo_Simbolos(256),
                                           Modelo_Simbolos(256), Modelo_Simbolos(256), Modelo_Simbolos(256)};
        std::array<Modelo_Simbolos, 2> Nir_Dif{Modelo_Simbolos(256), Modelo_Simbolos(256)};
    };

private:
    bool nir_, v4_;
    Capa* c_ = nullptr;
    Canales<Canal> canales_;
};

// Extra bytes, one layer per byte.
class Bytes14 {
public:
    Bytes14(size_t n, bool v4) : n_(n), v4_(v4) {}
    void Inicia(const uint8_t* crudo, Capa* capas, uint32_t contexto);
    void Lee(uint8_t* salida, uint32_t contexto);

    struct Canal {
        std::vector<uint8_t> Ult;
        std::vector<Modelo_Simbolos> M;
    };

private:
    size_t n_;
    bool v4_;
    Capa* c_ = nullptr;
    Canales<Canal> canales_;
};

} // namespace qlm::laz
