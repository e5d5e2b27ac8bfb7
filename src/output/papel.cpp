/*
 * Both conversions read the active view at each call, so results follow its current scale and
 * origin.
 */
#include "output/papel.h"

#include "core/estado.h"

namespace qlm {

double Papel_a_Dibujo_X(double x) {
    const auto& v = W.Vista_Estado;
    return x * v.Escala + v.X0;
}

double Papel_a_Dibujo_Y(double y) {
    const auto& v = W.Vista_Estado;
    const double k = v.K == 0 ? 1.0 : v.K;
    // Picture y grows downward: y equal to Alto_Pantalla gives Y0.
    return (v.Alto_Pantalla - y) * v.Escala / k + v.Y0;
}

} // namespace qlm
