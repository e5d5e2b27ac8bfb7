/*
 * Searches the drawing's polylines in index order for the first whose kind meets a condition,
 * asking for repairs when it comes across damaged ones on the way.
 */
#include "view/poli_tipo_hay.h"

#include "core/estado.h"
#include "work/limpieza.h"

namespace qlm {

namespace {

template <class P>
int16_t busca(P&& cumple, int32_t& indice) {
    // With NPol 10 and an upper bound of 8, only 1 to 8 are searched and both repairs are
    // requested.
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    if (n < W.NPol) {
        Limpieza_Marca(limpieza::Polilineas);
        Limpieza_Marca(limpieza::Capas);
    }
    for (int32_t p = 1; p <= n; ++p) {
        const Poli_Datos& pol = W.Poli_Datos[p];
        if (pol.Vertices.Limite_Superior() < 0) {
            Limpieza_Marca(limpieza::Polilineas);
            Limpieza_Marca(limpieza::Capas);
            continue;
        }
        if (pol.NVertices < 2) Limpieza_Marca(limpieza::Polilineas);
        // Slot 0 of Vertices holds the kind, not a vertex. When nothing matches, indice keeps the
        // caller's value.
        if (cumple(pol.Vertices[0])) {
            indice = p;
            return -1;
        }
    }
    return 0;
}

} // namespace

int16_t Poli_Tipo_Hay(int32_t tipo, int32_t& indice) {
    return busca([tipo](int32_t t) { return t == tipo; }, indice);
}

int16_t Poli_Eje_Hay(int32_t& indice) {
    return busca([](int32_t t) { return t <= -3001 && t >= -3099; }, indice);
}

} // namespace qlm
