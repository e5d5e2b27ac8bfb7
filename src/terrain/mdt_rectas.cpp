#include "terrain/mdt_rectas.h"

#include "core/error_vb.h"
#include "core/proceso.h"
#include "road/corte_terreno.h"

#include <vector>

namespace qlm {

void MDT_Rectas_Optimizadas(int32_t& n, Arreglo<int32_t>& A, Arreglo<int32_t>& B, int16_t progreso) {
    Guarda_Procedimiento(QStringLiteral("MDT_Rectas_Optimizadas"), [&] {
        if (progreso == -1) Inicia_Barra_Progreso(-1);
        std::vector<int32_t> a, b;
        if (W.NTri > 0) Aristas_De_Triangulos(W.NTri, W.Tri1, W.Tri2, W.Tri3, a, b);
        n = int32_t(a.size());
        A.Redim(n);
        B.Redim(n);
        for (int32_t i = 1; i <= n; ++i) {
            A[i] = a[size_t(i - 1)];
            B[i] = b[size_t(i - 1)];
        }
        MDT_Rectas.NRectas = n;
        MDT_Rectas.Recta1 = A;
        MDT_Rectas.Recta2 = B;
        if (progreso == -1) Inicia_Barra_Progreso(0);
    });
}

} // namespace qlm
