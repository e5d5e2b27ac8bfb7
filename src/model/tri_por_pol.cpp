/*
 * Follows the switching of a layer in the terrain colouring by polylines, either clearing the
 * triangles that carry its number or asking for a recomputation once one suitable polyline is
 * found.
 */
#include "model/tri_por_pol.h"

#include "core/estado.h"
#include "view/redibujo_ligero.h"
#include "view/tri_color_capa.h"

namespace qlm {

void Tri_desac_por_pol(int32_t capa) {
    if (!Tri_Color_Por_Pol_Activo() || capa < 1 || capa > W.NCapas) return;
    auto& t = Tri_Color.Tri_Color_Capa;
    const int32_t n = std::min(W.NTri, t.Limite_Superior());
    for (int32_t i = 0; i <= n; ++i)
        if (std::as_const(t)[i] == capa) t[i] = 0;
}

void Tri_mira_por_pol(int32_t capa) {
    if (!Tri_Color_Por_Pol_Activo() || capa < 1 || capa > W.NCapas) return;
    const auto& w = W;
    const int32_t n = std::min(w.NPol, w.Poli_Datos.Limite_Superior());
    for (int32_t p = 1; p <= n; ++p) {
        const Poli_Datos& pol = w.Poli_Datos[p];
        if (pol.Capa != capa || pol.NVertices < 3) continue;
        const auto v = pol.Vertices.Datos();
        // Vertices start at element 1, so closed means the first equals the last: 7, 8, 9, 7 with
        // NVertices 4. The size test must come before both reads.
        if (v.size() <= size_t(pol.NVertices) || v[0] == -200 || v[1] != v[size_t(pol.NVertices)]) continue;
        Tri_Color.Recalcular = -1;
        Triangulos_Dibuja_Orden();
        return;
    }
}

} // namespace qlm
