/*
 * Gathers the segments that touch each selected point into two shared lists of Arcos_Cache: Ambos
 * when both ends are selected, Uno when only one is. The search goes from selected point to
 * polyline to vertex and passes over polylines whose layer is not active. Both lists are emptied
 * before the refill, and a segment already listed is not added again.
 */
#include "model/pol_edicion_raton.h"

#include "work/seleccion_estado.h"
#include "core/estado.h"
#include "view/arcos.h"

#include <algorithm>
#include <unordered_set>

namespace qlm {

namespace {

// Rebuilding the cache visits every vertex for every selected point: the preview stays cheap by
// following only small selections.
constexpr int32_t Seleccion_Maxima = 50;

// Direction does not matter, 4-9 equals 9-4: a segment with both ends selected is met once from
// each.
bool contiene(const std::vector<Arco_Pieza>& lista, int32_t p, int32_t n) {
    return std::any_of(lista.begin(), lista.end(),
                       [&](const Arco_Pieza& a) { return (a.A == p && a.B == n) || (a.A == n && a.B == p); });
}

} // namespace

void Pol_Edicion_Raton() {
    const auto& s = Seleccion;
    const Trabajo& w = W;
    const int32_t sel = s.NSelPto;
    if (sel == w.NPuntos || sel > Seleccion_Maxima) return;
    auto& c = Arcos_Cache;
    c.Ambos.clear();
    c.Uno.clear();
    const int32_t ns = std::min(sel, s.SelPto.Limite_Superior());
    std::unordered_set<int32_t> elegidos;
    for (int32_t k = 1; k <= ns; ++k) elegidos.insert(s.SelPto[k]);
    for (int32_t k = 1; k <= ns; ++k) {
        const int32_t p = s.SelPto[k];
        for (int32_t j = 1; j <= w.NPol && j <= w.Poli_Datos.Limite_Superior(); ++j) {
            const Poli_Datos& pol = w.Poli_Datos[j];
            const int32_t capa = pol.Capa;
            if (capa < 0 || capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[capa].Activa != -1) continue;
            const Arreglo<int32_t>& v = pol.Vertices;
            const int32_t n = std::min(pol.NVertices, v.Limite_Superior());
            // The neighbours v[2] and v[n - 1] read below need at least two vertices.
            if (n < 2) continue;
            const bool cerrada = v[1] == v[n];
            const auto anade = [&](int32_t otro) {
                const bool ambos = elegidos.count(otro) != 0;
                auto& lista = ambos ? c.Ambos : c.Uno;
                if (!contiene(lista, p, otro)) lista.push_back({p, otro, w.Capa_Datos[capa].Color, v[0], j});
            };
            for (int32_t i = 1; i <= n; ++i) {
                if (v[i] != p) continue;
                if (i == 1) {
                    // In a closed polyline 7, 8, 9, 7 the first vertex has 9 behind it, not its
                    // own repeat at the end; the last vertex yields the same two neighbours, which
                    // contiene then drops.
                    if (cerrada) anade(v[n - 1]);
                    anade(v[2]);
                } else if (i < n) {
                    anade(v[i - 1]);
                    anade(v[i + 1]);
                } else {
                    anade(v[n - 1]);
                    if (cerrada) anade(v[2]);
                }
            }
        }
    }
}

} // namespace qlm
