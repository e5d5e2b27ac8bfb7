/*
 * Fills one model triangle straight into the picture's image. The shade is worked out first, so
 * `color` and a raised `factor` go back to the caller even when a later check stops the fill.
 */
#include "view/pinta_sombreado.h"
#include "work/en3d_estado.h"

#include "core/estado.h"
#include "view/colores_mdt.h"
#include "view/pinta_mdt_marco.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <algorithm>

namespace qlm {

void Tri_Pinta_Sombreado(int32_t t, int32_t& color, double& factor) {
    const Trabajo& w = W;
    if (factor < 1) factor = 1;
    color = Tri_Color_Sombra(t, color, factor);
    if (t < 0 || t > w.NTri || t > std::min({w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()}))
        return;
    const int32_t n = std::min(PtoX_Vista().Limite_Superior(), PtoY_Vista().Limite_Superior());
    const int32_t v[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
    double x[3], y[3];
    for (int k = 0; k < 3; ++k) {
        // Vertex numbers start at 1; a single one out of range abandons the triangle before any
        // pixel is written.
        if (v[k] < 1 || v[k] > n) return;
        x[k] = Pantalla_X(PtoX_Vista()[v[k]]);
        y[k] = Pantalla_Y(PtoY_Vista()[v[k]]);
    }
    mdt::Rellena_Convexo(Pic_Dibujo().Imagen(), x, y, 3, color);
}

} // namespace qlm
