/*
 * Flags selected points and polyline vertices by number, then reads the flags in order, which
 * sorts and removes duplicates at once: points 7 and 3 with a polyline 3-5 give 3, 5, 7.
 */
#include "model/puntos_seleccion.h"

#include "work/seleccion_estado.h"
#include "core/estado.h"

#include <algorithm>

namespace qlm {

std::vector<int32_t> Puntos_De_Seleccion() {
    const auto& s = Seleccion;
    // One extra element lets point numbers from 1 index it directly.
    std::vector<char> marca(size_t(std::max(W.NPuntos, 0)) + 1, 0);
    const auto pon = [&](int32_t i) {
        if (i >= 1 && i <= W.NPuntos) marca[size_t(i)] = 1;
    };
    for (int32_t k = 1; k <= s.NSelPto && k <= s.SelPto.Limite_Superior(); ++k) pon(s.SelPto[k]);
    for (int32_t k = 1; k <= s.NSelPol && k <= s.SelPol.Limite_Superior(); ++k) {
        const int32_t p = s.SelPol[k];
        if (p < 1 || p > W.NPol) continue;
        const auto& pol = W.Poli_Datos[p];
        for (int32_t j = 1; j <= pol.NVertices; ++j) pon(pol.Vertices[j]);
    }
    std::vector<int32_t> r;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (marca[size_t(i)]) r.push_back(i);
    return r;
}

} // namespace qlm
