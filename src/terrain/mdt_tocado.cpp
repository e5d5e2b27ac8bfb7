/*
 * Finds the triangle under a point. Large models first ask the triangle grid for candidates, and
 * small ones, or a grid query that fails, scan the slots in order; both routes settle each
 * triangle with the same exact test. Passing the last hit plus one as inicio continues the search.
 */
#include "terrain/mdt_tocado.h"

#include "commands/sel_impacto.h"
#include "commands/sel_indices.h"
#include "core/estado.h"

#include <algorithm>

namespace qlm {

namespace {

// Above this many triangles the search goes through the triangle grid.
constexpr int32_t Umbral_Indice = 5000;

bool contiene(int32_t t, double x, double y) {
    const Trabajo& w = W;
    const int32_t a = w.Tri1[t], b = w.Tri2[t], c = w.Tri3[t];
    const int32_t ub = std::min(w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior());
    // Index 0 is not a point, so blank slots (0, 0, 0) are passed over here.
    if (a < 1 || b < 1 || c < 1 || a > ub || b > ub || c > ub) return false;
    return Triangulo_Contiene(x, y, w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], w.PtoX[c], w.PtoY[c]);
}

} // namespace

int32_t MDT_tocado(double x, double y, int32_t inicio) {
    const Trabajo& w = W;
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    if (n < 0) return -1;
    if (n >= Umbral_Indice) {
        Cache_Triangulos& c = Triangulos_Indice();
        // A query that succeeds is final, even without a hit; only a failed one falls through to
        // the scan.
        if (c.cajas.Consulta(x, y, x, y, c.candidatos)) {
            for (int32_t t : c.candidatos)
                if (t >= inicio && t <= n && contiene(t, x, y)) return t;
            return -1;
        }
    }
    for (int32_t t = std::max(inicio, 0); t <= n; ++t)
        if (contiene(t, x, y)) return t;
    return -1;
}

} // namespace qlm
