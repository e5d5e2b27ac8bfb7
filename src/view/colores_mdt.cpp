/*
 * Computes terrain colours from heights, triangle orientation and contour levels. Height classes
 * look up the shared ramp in Colores_Z, so a ramp must have been built beforehand. Shading goes in
 * two steps, flatness first and then the tint, and the triangle versions fetch their corners from
 * the model or take those passed in. The 3D view's exaggeration feeds the triangle shading, which
 * stores 1 in the shared state when it finds 0.
 */
#include "view/colores_mdt.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "core/redondeo.h"
#include "platform/picture.h"
#include "view/colores_z.h"
#include "work/en3d_estado.h"
#include "view/en3d_sombra.h"
#include "view/redibujo_ligero.h"

#include <algorithm>
#include <cmath>

namespace qlm {

// Once a and b are in order, only c is left to compare with each end. Heights 2, 10 and 3 give (10
// + 2) / 2 = 6, where their average would be 5.
double Tri_Cota_Media(double a, double b, double c) {
    if (a > b) std::swap(a, b);
    const double menor = std::min(a, c), mayor = std::max(b, c);
    return (mayor + menor) / 2;
}

int32_t Color_Verde(int32_t) { return 65280; }

void Rango_Texto(double pendiente_min, double pendiente_max, QString& texto, int32_t& color) {
    texto = QStringLiteral("de  ") + Formato_Num(pendiente_min, 5) + QStringLiteral("  a  ") + Formato_Num(pendiente_max, 5);
    color = Color_Pendiente_Verde(pendiente_min);
}

int32_t Tri_Cota_Color(int32_t i) {
    const Trabajo& w = W;
    const auto& v = w.Vista_Estado;
    const int32_t n = Colores_Z.Colores_Z_Pasos;
    if (n == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    double paso = std::abs((v.ZMax - v.ZMin) / n);
    if (paso == 0) paso = 1;
    const double zc = Tri_Cota_Media(w.PtoZ[w.Tri1[i]], w.PtoZ[w.Tri2[i]], w.PtoZ[w.Tri3[i]]);
    // With ZMax 100, ZMin 0 and 10 steps, paso is 10; a triangle with mid-range 76 gives 24 / 10 =
    // 2.4, so entry 2.
    const double k = std::nearbyint(std::abs(zc - v.ZMax) / paso);
    // A quotient too large for int32_t, or a NaN, fails the comparison and becomes -1, which
    // Color_de_Indice answers with white.
    return Color_de_Indice(std::abs(k) < 2e9 ? int32_t(k) : -1);
}

double Sombra_Llanura(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                      double z3, double exageracion, double factor) {
    // Both values end up as one multiplier on the height differences: exaggeration 2 and factor 3
    // give 6, and a factor of 0.5 counts as 1.
    if (exageracion == 0) exageracion = 1;
    if (factor < 1) factor = 1;
    return Sombra_Coseno(x1, y1, z1, x2, y2, z2, x3, y3, z3, exageracion * factor);
}

int32_t Sombra_Color(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                     double z3, int32_t color, double exageracion, double factor) {
    return Sombra_Aplica(color, Sombra_Llanura(x1, y1, z1, x2, y2, z2, x3, y3, z3, exageracion, factor));
}

namespace {

// In the 3D view the shade is taken from the true coordinates of the triangle's points.
bool sombra_3d(int32_t a, int32_t b, int32_t c) {
    // Every coordinate array must reach the largest of the three indices before they are read;
    // otherwise the caller falls back to the corners it was given.
    return En3D_Estado.Activa == -1 && W.PtoX.Limite_Superior() >= std::max({a, b, c}) &&
           W.PtoY.Limite_Superior() >= std::max({a, b, c}) && W.PtoZ.Limite_Superior() >= std::max({a, b, c});
}

} // namespace

int32_t Tri_Color_Sombra(int32_t i, int32_t color, double factor) {
    const Trabajo& w = W;
    if (i > w.NTri) return 0;
    if (En3D_Estado.Exageracion == 0) En3D_Estado.Exageracion = 1;
    const int32_t a = w.Tri1[i], b = w.Tri2[i], c = w.Tri3[i];
    const auto& X = w.PtoX;
    const auto& Y = w.PtoY;
    const auto& Z = w.PtoZ;
    return Sombra_Color(X[a], Y[a], Z[a], X[b], Y[b], Z[b], X[c], Y[c], Z[c], color, En3D_Estado.Exageracion,
                        factor);
}

double Tri_Llanura(int32_t i, const double* x, const double* y, const double* z, double factor) {
    const Trabajo& w = W;
    if (i > w.NTri) return 0;
    const int32_t v[3] = {w.Tri1[i], w.Tri2[i], w.Tri3[i]};
    return Tri_Llanura(v, x, y, z, factor);
}

double Tri_Llanura(const int32_t* v, const double* x, const double* y, const double* z, double factor) {
    if (En3D_Estado.Exageracion == 0) En3D_Estado.Exageracion = 1;
    const double e = En3D_Estado.Exageracion;
    const int32_t a = v[0], b = v[1], c = v[2];
    if (!sombra_3d(a, b, c)) return Sombra_Llanura(x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2], e, factor);
    const auto& X = W.PtoX;
    const auto& Y = W.PtoY;
    const auto& Z = W.PtoZ;
    return Sombra_Llanura(X[a], Y[a], Z[a], X[b], Y[b], Z[b], X[c], Y[c], Z[c], e, factor);
}

int32_t Curva_Rojo(double paso, double z, double zmax, double zmin) {
    // Tested before paso, so a flat range gives full red even when paso is 0.
    if (zmin == zmax) return 255;
    if (paso == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    // With paso 5, a z equal to zmax gives 10, while one step lower gives 10 - 23 = -13 and so 50.
    double r = std::nearbyint((z - zmax) / paso * 23 + 10);
    if (r <= 0) r = 50;
    if (r > 255) r = 255;
    return int32_t(r);
}

int32_t Color_Banda(int32_t esquema, double cota, bool plano, double cr, double zmax, double zmin, double em) {
    if (plano) return 33088;
    switch (esquema) {
    case 1: {
        // A height exactly at cr is looked up as if it lay just below the reference.
        const double z = cota == cr ? cota - 0.005 : cota;
        return Color_de_Indice(Indice_Por_Cota(z, cr, zmin, zmax, Colores_Z.Colores_Z_Pasos));
    }
    case 2: return Color_de_Z(cota, zmax, zmin);
    case 3: {
        const double resto = cota - std::floor((cota + 0.001) / em) * em;
        // With em 10 and cota 23.4, resto is 3.4, so red is 200 / 10 * 3 + 50 = 110.
        const double r = std::nearbyint(200 / em * std::floor(resto) + 50);
        // An em of 0 makes r a NaN, which must not reach the integer conversion; red is then 0.
        return RGB(std::isfinite(r) ? int(std::clamp(r, 0.0, 255.0)) : 0, 0, 50);
    }
    default: return 16777215;
    }
}

} // namespace qlm
