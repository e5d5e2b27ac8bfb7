#include "model/puntos_repetidos.h"

#include "commands/sel_elimina.h"
#include "commands/seleccion_estado.h"
#include "core/estado.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace qlm {

void Limpiar_3D(int16_t en_3d, int16_t, int16_t en_planta) {
    Trabajo& w = W;
    const int32_t n = w.NPuntos;
    if (n < 2 || (en_3d != -1 && en_planta != -1)) return;
    const double tol = en_3d == -1 ? 0.0001 : 0.001;
    std::vector<int32_t> o(static_cast<size_t>(n));
    std::iota(o.begin(), o.end(), 1);
    std::stable_sort(o.begin(), o.end(), [&](int32_t a, int32_t b) { return w.PtoX[a] < w.PtoX[b]; });
    std::vector<int32_t> queda(size_t(n) + 1, 0); // 0 kept, else the point kept in its place
    for (size_t h = 0; h < o.size(); ++h) {
        const int32_t p = o[h];
        if (queda[size_t(p)]) continue;
        for (size_t j = h + 1; j < o.size() && w.PtoX[o[j]] - w.PtoX[p] <= tol; ++j) {
            const int32_t q = o[j];
            if (queda[size_t(q)]) continue;
            const double dx = w.PtoX[q] - w.PtoX[p], dy = w.PtoY[q] - w.PtoY[p];
            const double dz = en_3d == -1 ? w.PtoZ[q] - w.PtoZ[p] : 0.0;
            if (std::sqrt(dx * dx + dy * dy + dz * dz) <= tol) queda[size_t(q)] = p;
        }
    }
    std::vector<int32_t> fuera;
    for (int32_t i = 1; i <= n; ++i)
        if (queda[size_t(i)]) fuera.push_back(i);
    if (fuera.empty()) return;
    auto cambia = [&](int32_t& v) {
        if (v >= 1 && v <= n && queda[size_t(v)]) v = queda[size_t(v)];
    };
    for (int32_t p = 1; p <= w.NPol; ++p) {
        qlm::Poli_Datos& pd = w.Poli_Datos[p];
        for (int32_t k = 1; k <= std::min(pd.NVertices, pd.Vertices.Limite_Superior()); ++k) cambia(pd.Vertices[k]);
    }
    for (int32_t t = 0; t <= std::min(w.NTri, w.Tri1.Limite_Superior()); ++t) {
        cambia(w.Tri1[t]);
        cambia(w.Tri2[t]);
        cambia(w.Tri3[t]);
    }
    Sel_Anula();
    Seleccion.NSelPto = int32_t(fuera.size());
    Seleccion.SelPto.Redim(Seleccion.NSelPto);
    for (int32_t k = 1; k <= Seleccion.NSelPto; ++k) Seleccion.SelPto[k] = fuera[size_t(k - 1)];
    int32_t tri = 0;
    int16_t redibuja = 0;
    Sel_elimina(1, 0, 0, tri, redibuja);
}

} // namespace qlm
