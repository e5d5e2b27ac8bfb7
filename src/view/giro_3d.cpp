/*
 * Projects world points onto the flat 3D view: En3D_Proyecta takes the offset from the reference
 * point in En3D_Estado, and Coordenadas_Gira rotates it and keeps two components.
 */
#include "view/giro_3d.h"

#include "view/en3d_estado.h"

#include <cmath>

namespace qlm {

Punto_Vista Coordenadas_Gira(double dx, double dy, double dz, double a, double b, double c) {
    // A sine or cosine that is not finite counts as 0.
    auto fin = [](double v) { return std::isfinite(v) ? v : 0.0; };
    const double sa = fin(std::sin(a)), ca = fin(std::cos(a));
    const double sb = fin(std::sin(b)), cb = fin(std::cos(b));
    const double sc = fin(std::sin(c)), cc = fin(std::cos(c));
    Punto_Vista r;
    r.x = (cc * cb + sc * sa * sb) * dx + (cc * sa * sb - sc * cb) * dy + ca * sb * dz;
    r.y = sc * ca * dx + cc * ca * dy - sa * dz;
    return r;
}

Punto_Vista En3D_Proyecta(double x, double y, double z) {
    const auto& e = En3D_Estado;
    // Heights are scaled before the turn, so the exaggeration stays along the world's Z however
    // the view is tilted.
    return Coordenadas_Gira(x - e.Xc, y - e.Yc, (z - e.Zc) * e.Exageracion, e.Rx, e.Ry, e.Rz + e.Giro + e.Of);
}

} // namespace qlm
