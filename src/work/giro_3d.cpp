/*
 * Turns 3D offsets into two view coordinates with two rows of a rotation matrix. Giro_Prepara
 * works the rows out once for many points, while Coordenadas_Gira evaluates the same expressions
 * for a single offset. En3D_Giro builds the projection from the shared view state, and
 * En3D_Proyecta and Posicion_En_Vista use it.
 */
#include "work/giro_3d.h"

#include "work/en3d_estado.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

struct Senos {
    double sa, ca, sb, cb, sc, cc;
};

Senos senos(double a, double b, double c) {
    auto fin = [](double v) { return std::isfinite(v) ? v : 0.0; };
    return {fin(std::sin(a)), fin(std::cos(a)), fin(std::sin(b)), fin(std::cos(b)), fin(std::sin(c)), fin(std::cos(c))};
}

} // namespace

Punto_Vista Coordenadas_Gira(double dx, double dy, double dz, double a, double b, double c) {
    const auto [sa, ca, sb, cb, sc, cc] = senos(a, b, c);
    Punto_Vista r;
    // With a = b = 0 and c a quarter turn, sc is 1 and cc is 0, so the offset (1, 0, 0) lands on
    // (0, 1), up to rounding.
    r.x = (cc * cb + sc * sa * sb) * dx + (cc * sa * sb - sc * cb) * dy + ca * sb * dz;
    r.y = sc * ca * dx + cc * ca * dy - sa * dz;
    return r;
}

Giro_3D Giro_Prepara(double xc, double yc, double zc, double e, double a, double b, double c) {
    const auto [sa, ca, sb, cb, sc, cc] = senos(a, b, c);
    Giro_3D g;
    g.xc = xc, g.yc = yc, g.zc = zc, g.e = e;
    // These terms must match Coordenadas_Gira, or the two routes would place the same point
    // differently.
    g.m00 = cc * cb + sc * sa * sb;
    g.m01 = cc * sa * sb - sc * cb;
    g.m02 = ca * sb;
    g.m10 = sc * ca;
    g.m11 = cc * ca;
    g.m12 = -sa;
    return g;
}

void Giro_Proyecta_Puntos(const Giro_3D& g, std::span<const double> x, std::span<const double> y,
                          std::span<const double> z, std::span<double> vx, std::span<double> vy, int32_t desde,
                          int32_t hasta) {
    // The sizes are made signed before subtracting, so an empty span gives -1 and the loop does
    // not run.
    const int64_t fin = std::min<int64_t>({int64_t(hasta), int64_t(x.size()) - 1, int64_t(y.size()) - 1,
                                           int64_t(z.size()) - 1, int64_t(vx.size()) - 1, int64_t(vy.size()) - 1});
    for (int64_t i = std::max<int32_t>(desde, 0); i <= fin; ++i) {
        const Punto_Vista p = g.Proyecta(x[size_t(i)], y[size_t(i)], z[size_t(i)]);
        vx[size_t(i)] = p.x;
        vy[size_t(i)] = p.y;
    }
}

Giro_3D En3D_Giro() {
    const auto& e = En3D_Estado;
    const double ex = e.Exageracion == 0 ? 1.0 : e.Exageracion;
    // Painters project point after point with the same settings: the sines are worked out once
    // for each set of angles.
    struct Memo {
        double rx = 0, ry = 0, c = 0;
        bool hecho = false;
        Giro_3D g;
    };
    static Memo m;
    const double c = e.Rz + e.Of;
    if (!m.hecho || m.rx != e.Rx || m.ry != e.Ry || m.c != c) {
        m.g = Giro_Prepara(0, 0, 0, 1, e.Rx, e.Ry, c);
        m.rx = e.Rx, m.ry = e.Ry, m.c = c, m.hecho = true;
    }
    // The rows depend on the angles alone, so centre and exaggeration are set on a copy and moving
    // the centre recomputes no sines.
    Giro_3D g = m.g;
    g.xc = e.Xc, g.yc = e.Yc, g.zc = e.Zc, g.e = ex;
    return g;
}

Punto_Vista En3D_Proyecta(double x, double y, double z) { return En3D_Giro().Proyecta(x, y, z); }

// The projection is taken once here, so an object kept while the view changes goes on giving the
// earlier positions.
Posicion_En_Vista::Posicion_En_Vista() : en3d_(En3D_Estado.Activa == -1) {
    const auto& e = En3D_Estado;
    // Before any projection the view's angles are all there is.
    if (en3d_) giro_ = e.Vista_Proyectada == -1 ? e.Giro_Vista : En3D_Giro();
}

} // namespace qlm
