/*
 * Finds the highest and lowest height among the corners of the model's triangles and stores them
 * in the view state. Points that belong to no triangle do not count.
 */
#include "terrain/mdt_extremos.h"

#include "core/estado.h"
#include "core/limpieza.h"

#include <algorithm>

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
        bool primero = true;
        for (int32_t t = 0; t <= nt; ++t) {
            const int32_t k[3] = {a[size_t(t)], b[size_t(t)], c[size_t(t)]};
            // One bad corner discards the whole triangle, its good corners included, and marks the
            // triangles for cleaning.
            if (k[0] < 1 || k[1] < 1 || k[2] < 1 || k[0] > np || k[1] > np || k[2] > np) {
                Limpieza_Marca(limpieza::Triangulos);
                continue;
            }
            for (int32_t i : k) {
                const double zi = z[size_t(i)];
                // Seeding from the first height matters: starting at 0, heights from 310 to 340
                // would give a minimum of 0.
                if (primero) zmax = zmin = zi, primero = false;
                zmax = std::max(zmax, zi), zmin = std::min(zmin, zi);
            }
        }
    }
    v.ZMax = zmax;
    v.ZMin = zmin;
}

} // namespace qlm
