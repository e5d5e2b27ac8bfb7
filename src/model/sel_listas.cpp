/*
 * Converts between index lists and one mark per entity. Passing a list through the marks sorts it
 * and drops repeats without comparing entries, and marking from several sources before rebuilding
 * gives their union.
 */
#include "model/sel_listas.h"

#include "core/estado.h"
#include "work/seleccion_estado.h"

#include <algorithm>

namespace qlm {

void Sel_Lista_De_Marcas(const Sel_Marcas& m, int32_t& n, Arreglo<int32_t>& l, size_t desde) {
    n = 0;
    // Sized for the case where all entities are marked, then cut to the count found.
    l.Redim(int32_t(m.size()));
    for (size_t i = desde; i < m.size(); ++i)
        if (m[i]) l[++n] = int32_t(i);
    l.Redim_Preserve(n);
}

void Sel_Marca_Lista(const Arreglo<int32_t>& l, int32_t n, Sel_Marcas& m, int32_t desde) {
    for (int32_t k = 1; k <= n && k <= l.Limite_Superior(); ++k) {
        const int32_t i = l[k];
        if (i >= desde && size_t(i) < m.size()) m[size_t(i)] = 1;
    }
}

void Seleccion_Puntos_de_Pol() {
    const Trabajo& w = W;
    auto& s = Seleccion;
    // A count above the number of polylines empties the polyline selection and leaves the selected
    // points as they were.
    if (s.NSelPol > w.NPol) {
        s.NSelPol = 0;
        return;
    }
    Sel_Marcas m(size_t(std::max(w.NPuntos, 0)) + 1, 0);
    for (int32_t k = 1; k <= s.NSelPol && k <= s.SelPol.Limite_Superior(); ++k) {
        const int32_t p = s.SelPol[k];
        if (p < 1 || p > w.NPol) continue;
        const auto& pol = w.Poli_Datos[p];
        for (int32_t j = 1; j <= pol.NVertices && j <= pol.Vertices.Limite_Superior(); ++j) {
            const int32_t v = pol.Vertices[j];
            if (v >= 0 && size_t(v) < m.size()) m[size_t(v)] = 1;
        }
    }
    // The old list must be marked before it is overwritten below. Points 7, 2 with vertices 2, 5
    // give 2, 5, 7.
    Sel_Marca_Lista(s.SelPto, s.NSelPto, m);
    Sel_Lista_De_Marcas(m, s.NSelPto, s.SelPto);
}

} // namespace qlm
