/*
 * Empties the contour and triangle sets of the shared state W, resetting each count along with its
 * arrays.
 */
#include "core/limpieza.h"

#include "core/estado.h"

namespace qlm {

void Borra_Curvado() {
    Guarda_Procedimiento(QStringLiteral("Borra_Curvado en "), [] {
        W.Curvado_Datos.NCurvas = 0;
        W.Curvado_Datos.Curvas.Redim(0);
    });
}

void Borra_MDT() {
    W.NTri = -1;
    W.Tri1.Redim(0);
    W.Tri2.Redim(0);
    W.Tri3.Redim(0);
}

} // namespace qlm
