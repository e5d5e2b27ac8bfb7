// The terrain edge list: every distinct side of the triangles of the active drawing's model once,
// as a pair of point indices. The cross sections hand it to the section builder, which then cuts
// only edges instead of whole triangles.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

struct MDT_Rectas_Datos {
    int32_t NRectas = 0;                   // edges in the list; 0 = no list
    Arreglo<int32_t> Recta1, Recta2;       // end points of edge i (1..NRectas)
};

inline MDT_Rectas_Datos MDT_Rectas;
inline const Reinicio_Registrado MDT_Rectas_reinicio{[] { MDT_Rectas = MDT_Rectas_Datos{}; }};

// The distinct sides of triangles 0..ntri over points 1..X.size()-1 (a side with an end that is
// not a point gives none), each once: ascending by the pair of indices (smaller, larger), written
// from the end of smaller X (of equal X, the smaller index first).
void Aristas_Unicas(std::span<const double> X, int32_t ntri, std::span<const int32_t> T1,
                    std::span<const int32_t> T2, std::span<const int32_t> T3, std::vector<int32_t>& A,
                    std::vector<int32_t>& B);

// Builds the edge list of the active drawing's model into n, A and B (1..n) by Aristas_Unicas,
// and leaves it in MDT_Rectas. The progress bar shows the work when `progreso` is -1.
void MDT_Rectas_Optimizadas(int32_t& n, Arreglo<int32_t>& A, Arreglo<int32_t>& B, int16_t progreso = 0);

} // namespace qlm
