// What the point painter reads of every point's code and name, worked out once for the texts as
// they stand: the colour a code "C<n>" gives, and whether a code is "/" or a name asks for a cross
// ('+' first, or an '@'). A redraw of an unchanged survey then reads no text point by point.
#pragma once

#include "core/estado.h"
#include "core/vector_sin_ceros.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qlm {

struct Puntos_Marcas {
    // The texts they were worked out from (sharing the work's storage while nobody writes to it).
    Arreglo<QString> Codigos, Nombres;
    int32_t N = -1;
    // Per point 1..N (0 unused): the colour its code gives (0: none).
    Vector_Sin_Ceros<int32_t> Color;
    // Per point, bit 1 when its code is "/", bit 2 when its name draws a cross; empty when no
    // point has either.
    std::vector<uint8_t> Marca;
    static constexpr uint8_t Barra = 1, Cruz = 2;
    uint8_t Marca_De(int32_t i) const { return Marca.empty() ? 0 : Marca[size_t(i)]; }
    // True when they still tell of the points of `w`.
    bool Valen_Para(const Trabajo& w) const;
};

// The marks of the points of `w` (1..NPuntos): those kept when the texts have not changed since,
// else read again (a large survey's on a few threads). Safe to call from several threads.
std::shared_ptr<const Puntos_Marcas> Puntos_Marcas_De(const Trabajo& w);

// The marks of the points of `w` known as their codes were written: point i's code gives colour
// colores[i] (0 none; colores[0] unused), no code is "/" and no name draws a cross.
void Puntos_Marcas_Pon(const Trabajo& w, Vector_Sin_Ceros<int32_t> colores);

// The colour a code "C<n>" gives (n above 0), or 0.
int32_t Color_De_Codigo_Punto(QStringView cod);

} // namespace qlm
