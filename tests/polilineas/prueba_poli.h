// Small drawings for the polyline shape tests: points at given places and polylines over them.
#pragma once

#include "commands/arnes.h"

#include <initializer_list>

namespace qlm::prueba {

// A plan drawing with a fixed view, one layer that is on, and the points (x, y, z) given.
inline void Dibujo_Puntos(std::initializer_list<std::array<double, 3>> p) {
    Obra_Un_Dibujo();
    Vista_Fija();
    for (const auto& q : p) Punto_crea(QString(), q[0], q[1], q[2], QString(), 1);
}

// Appends a polyline through the point indices given.
inline int32_t Poli(std::initializer_list<int32_t> v, int32_t tipo = 0) {
    Arreglo<int32_t> a;
    a.Redim(int32_t(v.size()));
    int32_t i = 1;
    for (int32_t x : v) a[i++] = x;
    Crea_Pol_Capa(int32_t(v.size()), a);
    W.Poli_Datos[W.NPol].Vertices[0] = tipo;
    return W.NPol;
}

// X, Y, Z of point i.
inline std::array<double, 3> Pto(int32_t i) { return {W.PtoX[i], W.PtoY[i], W.PtoZ[i]}; }

} // namespace qlm::prueba
