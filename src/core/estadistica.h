// Statistics of the active drawing: how many entities of each kind it holds.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// The counts shown by the statistics dialog. Sums are 64-bit, so no drawing overflows them.
struct Estadistica_Cuentas {
    int64_t Puntos = 0;
    int64_t Polilineas = 0;
    int64_t Vertices_Pol = 0;
    int64_t Triangulos = 0;      // real triangles: every vertex a point of the drawing
    int64_t Curvas = 0;
    int64_t Vertices_Curvas = 0;
    int64_t Textos = 0;
    int64_t Bloques = 0;         // block instances and drawing references ("**" or "##" codes)
    int64_t Capas = 0;
};

// Counts the entities of a set of working arrays; entries beyond the arrays are not counted.
Estadistica_Cuentas Estadistica_Calcula(const Trabajo& t);

// True when a triangle index of the working arrays holds three points of the drawing.
bool Triangulo_Valido(const Trabajo& t, int32_t i);

// Shows the counts of the active drawing in a read-only dialog titled "Nº de Entidades:".
void Dibujo_Estadistica();

} // namespace qlm
