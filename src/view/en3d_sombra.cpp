/*
 * Turns three corners into a shade and multiplies a base colour by it. Sombra_Coseno yields the
 * factor and Sombra_Tinte applies it; the public functions differ in where the corners come from
 * and in how they treat a degenerate face. The exaggeration in En3D_Estado is shared state:
 * estira_sombra may rewrite it, and later calls to Color_Sombra_Normal then see the new value.
 */
#include "view/en3d_sombra.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/redondeo.h"
#include "work/en3d_estado.h"

#include <cmath>

namespace qlm {

float Sombra_Coseno(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                    double z3, double estira, bool* plano) {
    // Subtracting in double before narrowing keeps small differences between large coordinates.
    const float ax = float(x3 - x1), ay = float(y3 - y1), az = float(double(float(z3 - z1)) * estira);
    const float bx = float(x3 - x2), by = float(y3 - y2), bz = float(double(float(z3 - z2)) * estira);
    const float nx = ay * bz - az * by;
    // The sign is opposite to the cross product's, which is harmless because ny is only squared.
    const float ny = ax * bz - az * bx;
    const float nz = ax * by - ay * bx;
    const float l = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (plano) *plano = l != 0;
    // Corners (0,0,0), (1,0,1), (0,1,0) with estira 1 give the normal (-1,0,1), so 1/√2, about
    // 0.707.
    return l != 0 ? std::abs(nz) / l : 0.0f;
}

int32_t Sombra_Tinte(int32_t& color, float s) {
    if (color == 0) color = 255;
    auto parte = [&](int desp) {
        // Halves go to the even neighbour: 255 × 0.5 = 127.5 gives 128, 5 × 0.5 = 2.5 gives 2.
        return int32_t(Redondeo_Par(double(s) * double((color >> desp) & 255))) & 255;
    };
    return parte(0) | parte(8) << 8 | parte(16) << 16;
}

int32_t Color_Sombra_Normal(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                            double z3, int32_t& color) {
    bool plano = false;
    const float s = Sombra_Coseno(x1, y1, z1, x2, y2, z2, x3, y3, z3, En3D_Estado.Exageracion, &plano);
    // With an exaggeration of 0 an upright face also ends here, since its plan is a line.
    if (!plano) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    return Sombra_Tinte(color, s);
}

namespace {

// The guards every shading function but the filled-face painter's runs first: the factor is at
// least 1 and an exaggeration of 0 counts as (and becomes) 1.
double estira_sombra(double& factor) {
    if (factor < 1) factor = 1;
    if (En3D_Estado.Exageracion == 0) En3D_Estado.Exageracion = 1;
    return En3D_Estado.Exageracion * factor;
}

int32_t color_pol_sombra(const Arreglo<qlm::Poli_Datos>& polis, const Arreglo<double>& px,
                         const Arreglo<double>& py, const Arreglo<double>& pz, int32_t pol, int32_t& color,
                         double& factor) {
    const double e = estira_sombra(factor);
    try {
        const Poli_Datos& p = polis[pol];
        // Returning before Sombra_Tinte is what leaves a colour of 0 unchanged; vertices count
        // from 1.
        if (p.NVertices < 3) return color;
        const int32_t a = p.Vertices[1], b = p.Vertices[2], c = p.Vertices[3];
        const float s = Sombra_Coseno(px[a], py[a], pz[a], px[b], py[b], pz[b], px[c], py[c], pz[c], e);
        return Sombra_Tinte(color, s);
    } catch (const ErrorVB& x) {
        Error_Informe(Error_Mensaje(QStringLiteral(" En3D_colorr_Pol"), x.numero, x.descripcion), x.fuente);
        return color;
    }
}

} // namespace

int32_t En3D_Color_Normal(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                          double z3, int32_t& color, double& factor) {
    const double e = estira_sombra(factor);
    return Sombra_Tinte(color, Sombra_Coseno(x1, y1, z1, x2, y2, z2, x3, y3, z3, e));
}

int32_t En3D_colorr_Pol(int32_t pol, int32_t& color, double& factor) {
    const auto& a = Sesion.Dibujo_Aux;
    return color_pol_sombra(a.Polilineas.Poli_Datos, a.Puntos.PtoX, a.Puntos.PtoY, a.Puntos.PtoZ, pol, color, factor);
}

int32_t En3D_colorr_Pol2(int32_t pol, int32_t& color, double& factor) {
    // The const view keeps subscripts from copying arrays shared with the undo copy.
    const Trabajo& w = W;
    return color_pol_sombra(w.Poli_Datos, w.PtoX, w.PtoY, w.PtoZ, pol, color, factor);
}

} // namespace qlm
