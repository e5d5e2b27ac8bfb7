// What changed among the polylines and texts since the last redraw painted them (one added, edited,
// moved or deleted by a drawing command): the places the repaint of the areas must take in, the
// drawing of each entity as it was and as it is now. Everything else drawn is the same.
#pragma once

#include "core/arreglo.h"
#include "core/registros.h"
#include "view/redibujo_zona_consultas.h"

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace qlm {

class Picture;
struct Paso_Puntos;

struct Zona_Cambios_Entidades {
    // Boxes of the work around the vertices of the polylines that changed (as painted and as they
    // are now), to be widened by the polylines' pen.
    std::vector<Caja_Mundo> Polilineas;
    // Blocks of pixels the texts that changed covered, or cover now.
    std::vector<QRect> Textos;
    bool Vacios() const { return Polilineas.empty() && Textos.empty(); }
};

// The changes from the polylines `pol` (`npol` of them) and the texts `tex` (`ntex`) painted last to
// those of the work now, for the picture `pic` at the current view; a text's pixels are found by
// painting it alone on `muestra` (its pixels are lost). Polylines are compared only with
// `polilineas`; `pasos` are the steps of points marked since (with whether each goes forward): a
// vertex they moved or appended counts where it was too. 0 with the changes in `r`, or why they
// cannot be placed (reasons of Redibujo_Zona_Motivo): 6 too many, 10 a polyline whose drawing
// leaves the box of its vertices or a vertex that is no point.
int Zona_Entidades_Cambiadas(const Arreglo<qlm::Poli_Datos>& pol, int32_t npol, const Arreglo<qlm::Texto_Datos>& tex,
                             int32_t ntex, bool polilineas,
                             const std::vector<std::pair<const Paso_Puntos*, bool>>& pasos, const Picture& pic,
                             Picture& muestra, Zona_Cambios_Entidades& r);

// The run of entries that differ between `a` (entries 1..na) and `b` (1..nb): the first `desde`
// entries alike, and the last `hasta` of each alike. Entries out of an array count as differing.
template <class T>
void Zona_Tramo_Distinto(const Arreglo<T>& a, int32_t na, const Arreglo<T>& b, int32_t nb, int32_t& desde, int32_t& hasta) {
    const auto x = a.Datos(), y = b.Datos();
    const auto igual = [&](int32_t i, int32_t j) {
        return i >= 1 && j >= 1 && size_t(i) < x.size() && size_t(j) < y.size() && x[size_t(i)] == y[size_t(j)];
    };
    const int32_t m = std::min(na, nb);
    desde = 0;
    while (desde < m && igual(desde + 1, desde + 1)) ++desde;
    hasta = 0;
    while (hasta < m - desde && igual(na - hasta, nb - hasta)) ++hasta;
}

} // namespace qlm
