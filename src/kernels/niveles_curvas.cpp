/*
 * Lifts heights lying on or just above a contour level, and recognises master levels.
 */
#include "kernels/niveles_curvas.h"

#include <cmath>

namespace qlm {

double Cota_Desplazada(double z, double e) {
    const double q = z / e;
    if (q - 0.001 < std::floor(q) + 0.001) return z + 0.001;
    return z;
}

bool Es_Maestra(double nivel, double m) {
    if (!(m > 0)) return false;
    // Without the added 0.001, level 4.9995 with m = 5 would floor to 0, not 5.
    const double M = std::floor((nivel + 0.001) / m) * m;
    return nivel - 0.001 < M && M < nivel + 0.001;
}

} // namespace qlm
