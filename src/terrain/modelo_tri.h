// A triangulated terrain as the kernels read it, over the arrays of a drawing.
#pragma once

#include "core/estado.h"
#include "core/registros.h"

#include <cstdint>
#include <span>

namespace qlm {

// Point coordinates (index 0 is not a point) and the triangles 0..NTri as point indices.
// Triangles with a corner outside 1..points are left out by every reader.
struct Modelo_Tri {
    std::span<const double> X, Y, Z;
    std::span<const int32_t> T1, T2, T3;
    int32_t NTri = -1;
};

// The model of the working arrays (the active drawing) and of a drawing's record. The spans
// point into the arrays: they hold while those are not written.
inline Modelo_Tri Modelo_De(const Trabajo& w) {
    return {w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), w.Tri1.Datos(), w.Tri2.Datos(), w.Tri3.Datos(), w.NTri};
}
inline Modelo_Tri Modelo_De(const Dibujo& d) {
    return {d.Puntos.PtoX.Datos(), d.Puntos.PtoY.Datos(), d.Puntos.PtoZ.Datos(), d.Triangulos.Tri1.Datos(),
            d.Triangulos.Tri2.Datos(), d.Triangulos.Tri3.Datos(), d.Triangulos.NTri};
}

} // namespace qlm
