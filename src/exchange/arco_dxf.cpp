#include "exchange/arco_dxf.h"

#include "core/geometria.h"
#include "core/intersecciones.h"

#include <utility>

namespace qlm {

Arco_Tres_Puntos Arco_DXF_Tres_Puntos(double x1, double y1, double x2, double y2, double x3, double y3) {
    Arco_Tres_Puntos r;
    Circulo_Tres_Puntos(r.CX, r.CY, x1, y1, x2, y2, x3, y3, r.R);
    if (r.R == 100000 && r.CX == 0 && r.CY == 0) return r;
    // Azimuth in gons from north clockwise to degrees from east counter-clockwise; a quarter turn
    // east stays 360, not 0.
    auto grados = [&](double x, double y) {
        double z = 0, d = 0;
        Azimut_Distancia0(r.CX, r.CY, x, y, z, d);
        double g = 400 - z + 100;
        if (g > 400) g -= 400;
        return g * 90 / 100;
    };
    r.A1 = grados(x1, y1);
    r.A3 = grados(x3, y3);
    // The format runs arcs counter-clockwise: a clockwise turn 1-2-3 is the arc from 3 to 1.
    if ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1) < 0) std::swap(r.A1, r.A3);
    return r;
}

} // namespace qlm
