// Lookups of an existing point at a position, used to reuse points when shapes are made.
#pragma once

#include "work/sel_indices.h"

#include <cstdint>

namespace qlm {

// True when point i lies on a layer that is on.
bool Pto_En_Capa_Activa(int32_t i);

// First point (index order) on a layer that is on lying strictly within 0.005 of (x, y) in X and
// in Y; 0 when none.
int32_t Pto_Busca_XY_Activo(double x, double y);

// Pto_Busca_XY_Activo for many look-ups in a row: the points there at construction are found
// through a grid, those appended since then by a scan of their own; the same answer.
class Busca_XY_Activo {
public:
    Busca_XY_Activo();
    int32_t operator()(double x, double y);

private:
    int32_t n_ = 0;
    Rejilla_Cajas rejilla_;
};

// First point (index order) on a layer that is on lying strictly within 0.0005 of (x, y) in X
// and in Y, searched only while the snap to points is on; 0 when none.
int32_t Pto_Busca_Coordenadas(double x, double y);

} // namespace qlm
