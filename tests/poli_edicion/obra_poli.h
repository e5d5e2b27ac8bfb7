// Small plan drawings for the polyline editing tests: points at given places, polylines over them,
// and the user's clicks through the command codes (one metre per pixel, see commands/arnes.h).
#pragma once

#include "polilineas/prueba_poli.h"

#include <vector>

namespace qlm::prueba {

// The vertices 1..n of polyline p.
inline std::vector<int32_t> Vertices(int32_t p) {
    std::vector<int32_t> v;
    const auto& pol = std::as_const(W).Poli_Datos[p];
    for (int32_t i = 1; i <= pol.NVertices; ++i) v.push_back(pol.Vertices[i]);
    return v;
}

inline int32_t Tipo(int32_t p) { return std::as_const(W).Poli_Datos[p].Vertices[0]; }

// A drawing with the points given and the polylines shown.
inline void Plano(std::initializer_list<std::array<double, 3>> p) {
    Dibujo_Puntos(p);
    W.Ver_Flags.Polilineas_Ver = 1;
}

// The last message box shown.
inline QString Ultimo_Mensaje() {
    const auto& m = Guion().mostrados;
    return m.empty() ? QString() : m.back().texto;
}

} // namespace qlm::prueba
