// The grid of the text picker: the reference segment of every text boxed into a grid, kept while
// the texts it was built from hold the same values, so a mouse move looks at the texts near the
// cursor only.
#pragma once

#include "work/sel_indices.h"
#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

struct Cache_Textos {
    Arreglo<qlm::Texto_Datos> Textos;      // the copy the grid was built from
    int32_t ntex = -1;
    Rejilla_Cajas rejilla;
    std::vector<int32_t> candidatos;
};

inline Cache_Textos Textos_Indice;
inline const Reinicio_Registrado Textos_Indice_reinicio{[] { Textos_Indice = Cache_Textos{}; }};

// The texts 1..NTex whose reference segments pass within `tol` of (x, y) may be among `ids`
// (ascending); false when the grid cannot narrow the search (the caller then scans them all).
bool Textos_Candidatos(double x, double y, double tol, std::vector<int32_t>& ids);

} // namespace qlm
