#include "terrain/mdt_inserta_pol.h"

#include "core/estado.h"
#include "terrain/mdt_triangulo.h"
#include "terrain/rotura.h"
#include "work/empaquetado.h"
#include "work/ventana.h"

#include <vector>

namespace qlm {

void MDT_inserta_pol(int32_t pol, int16_t) {
    Quiloma_Haz();
    Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Insertando perímetro... "));
    if (!Hay_Triangulos(W) || pol < 1 || pol > W.NPol) return;
    const Poli_Datos p = std::as_const(W.Poli_Datos)[pol];
    // Reads through a constant reference: a read through a writable one would copy arrays that
    // the model's grids share.
    const Trabajo& cw = W;
    // The points the model already uses.
    std::vector<char> en_modelo(size_t(W.NPuntos) + 1, 0);
    for (int32_t t = 0; t <= cw.NTri; ++t)
        for (int32_t v : {cw.Tri1[t], cw.Tri2[t], cw.Tri3[t]})
            if (v >= 1 && v <= cw.NPuntos) en_modelo[size_t(v)] = 1;
    for (int32_t k = 1; k <= p.NVertices; ++k) {
        int32_t v = p.Vertices[k];
        if (v < 1 || v > cw.NPuntos || en_modelo[size_t(v)]) continue;
        // A surveyed breakline keeps its own heights; a plan line takes the model's.
        const double z = cw.PtoZ[v];
        const int32_t tri = cw.NTri;
        MDT_pto_inserta(v, cw.PtoX[v], cw.PtoY[v]);
        if (cw.NTri != tri) {
            en_modelo[size_t(v)] = 1;
            if (z != 0 && cw.PtoZ[v] != z) W.PtoZ[v] = z;
        }
    }
    for (int32_t k = 2; k <= p.NVertices; ++k) {
        const int32_t a = p.Vertices[k - 1], b = p.Vertices[k];
        if (a >= 1 && b >= 1 && a <= W.NPuntos && b <= W.NPuntos && en_modelo[size_t(a)] && en_modelo[size_t(b)])
            Calcula_Triang_con_Rotura1(a, b);
    }
    Quiloma_Haz();
}

} // namespace qlm
