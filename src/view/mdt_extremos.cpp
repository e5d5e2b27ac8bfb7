#include "view/mdt_extremos.h"

#include "core/estado.h"
#include "work/limpieza.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qlm {

void MaxMin_MDT() {
    Trabajo& w = W;
    auto& v = w.Vista_Estado;
    double zmax = 0, zmin = 0;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const int32_t np = std::min(w.NPuntos, w.PtoZ.Limite_Superior());
    if (nt >= 1 && np >= 2) {
        const auto z = w.PtoZ.Datos();
        const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), c = w.Tri3.Datos();
        // The corners are marked in one pass over the triangles and their heights read in one
        // pass over the points: no height fetched in the triangles' order. The first sound
        // triangle's first corner starts the range, as a walk of the triangles would.
        std::vector<uint8_t> esquina(size_t(np) + 1, 0);
        int32_t primero = 0;
        for (int32_t t = 0; t <= nt; ++t) {
            const int32_t k[3] = {a[size_t(t)], b[size_t(t)], c[size_t(t)]};
            if (k[0] < 1 || k[1] < 1 || k[2] < 1 || k[0] > np || k[1] > np || k[2] > np) {
                Limpieza_Marca(limpieza::Triangulos);
                continue;
            }
            if (primero == 0) primero = k[0];
            esquina[size_t(k[0])] = esquina[size_t(k[1])] = esquina[size_t(k[2])] = 1;
        }
        if (primero != 0) {
            zmax = zmin = z[size_t(primero)];
            for (size_t i = 1; i < esquina.size(); ++i) {
                if (!esquina[i]) continue;
                const double zi = z[i];
                zmax = std::max(zmax, zi), zmin = std::min(zmin, zi);
            }
        }
    }
    v.ZMax = zmax;
    v.ZMin = zmin;
}

} // namespace qlm
