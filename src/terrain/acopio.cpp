/*
 * Works out a pile's volume from the arrays passed in, without touching the active drawing or the
 * selection. The steps feed one another: the triangles picked by Acopio_Triangulos go to
 * Acopio_Terr, whose renumbered points drive Acopio_Base, and Acopio_Cubica needs that same
 * surface with the base heights made for it, since both are indexed by pile point. Points count
 * from 1 with place 0 as a filler, while triangles count from 0. Model corners are read through
 * esquinas_pila, so a triangle with a bad index is skipped.
 */
#include "terrain/acopio.h"

#include "kernels/sel_impacto.h"
#include "work/sel_indices.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/numeros_texto.h"
#include "terrain/malla_rejilla.h"
#include "terrain/volumen_mdt.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// False when t lies outside the shortest of the three corner lists, or a corner is 0, negative or
// past the shortest coordinate list; a, b and c are then left unset.
bool esquinas_pila(const Modelo_Tri& m, int32_t t, size_t& a, size_t& b, size_t& c) {
    if (t < 0 || size_t(t) >= std::min({m.T1.size(), m.T2.size(), m.T3.size()})) return false;
    const int64_t ub = int64_t(std::min({m.X.size(), m.Y.size(), m.Z.size()})) - 1;
    const int64_t i = m.T1[size_t(t)], j = m.T2[size_t(t)], k = m.T3[size_t(t)];
    if (i < 1 || j < 1 || k < 1 || i > ub || j > ub || k > ub) return false;
    a = size_t(i), b = size_t(j), c = size_t(k);
    return true;
}

// NTri is the index of the last triangle, not a count, so loops run to it inclusive; -1 means
// there are none.
int32_t ultimo_pila(const Modelo_Tri& m) {
    return int32_t(std::min<int64_t>({int64_t(m.NTri), int64_t(m.T1.size()) - 1, int64_t(m.T2.size()) - 1,
                                      int64_t(m.T3.size()) - 1}));
}

// Floor rather than a cast, so negative offsets also go down: 0.019 m gives 1 and -0.004 m gives
// -1, where a cast would give 0.
int64_t cm_abajo(double v) { return int64_t(std::floor(v * 100)); }

// The height at the foot of the perpendicular from (x, y) on the nearest toe segment.
double cota_pie(double x, double y, std::span<const double> TX, std::span<const double> TY, std::span<const double> TZ) {
    const size_t n = std::min({TX.size(), TY.size(), TZ.size()});
    if (n == 0) return 0;
    if (n == 1) return TZ[0];
    double mejor = 1e300, z = TZ[0];
    for (size_t i = 1; i < n; ++i) {
        const double d = Dist_Punto_Recta(x, y, TX[i - 1], TY[i - 1], TX[i], TY[i]);
        // On equal distances the earlier segment stays.
        if (d >= mejor) continue;
        mejor = d;
        double xf, yf, zf;
        int32_t donde = 0;
        Perpendicular_Punto(x, y, TX[i - 1], TY[i - 1], TZ[i - 1], TX[i], TY[i], TZ[i], xf, yf, zf, donde);
        z = donde == 1 ? TZ[i - 1] : donde == 2 ? TZ[i] : zf;
    }
    return z;
}

} // namespace

std::vector<int32_t> Acopio_Triangulos(const Modelo_Tri& m, std::span<const double> PX, std::span<const double> PY) {
    std::vector<int32_t> r;
    const size_t v = std::min(PX.size(), PY.size());
    if (v < 3) return r;
    // Offsets from the first vertex keep the whole numbers small even with large map coordinates;
    // the test points below must use the same origin.
    const double x1 = PX[0], y1 = PY[0];
    std::vector<int64_t> xs(v), ys(v);
    for (size_t i = 0; i < v; ++i) xs[i] = cm_abajo(PX[i] - x1), ys[i] = cm_abajo(PY[i] - y1);
    const auto [xmin, xmax] = std::minmax_element(xs.begin(), xs.end());
    const auto [ymin, ymax] = std::minmax_element(ys.begin(), ys.end());
    const int32_t nt = ultimo_pila(m);
    for (int32_t t = 0; t <= nt; ++t) {
        size_t a, b, c;
        if (!esquinas_pila(m, t, a, b, c)) continue;
        // Weights are 1/2, 1/4 and 1/4, so this is not the centroid: corner x values 0, 4 and 8
        // give (0 + 6) / 2 = 3, not 4. The result depends on which corner comes first.
        const int64_t qx = cm_abajo((m.X[a] + (m.X[b] + m.X[c]) / 2) / 2 - x1);
        const int64_t qy = cm_abajo((m.Y[a] + (m.Y[b] + m.Y[c]) / 2) / 2 - y1);
        // The cheap box test spares the polygon test for triangles far from the toe.
        if (qx < *xmin || qx > *xmax || qy < *ymin || qy > *ymax) continue;
        if (Region_Contiene(xs, ys, qx, qy)) r.push_back(t);
    }
    return r;
}

Acopio_Superficie Acopio_Terr(const Modelo_Tri& m, std::span<const int32_t> triangulos) {
    Acopio_Superficie s;
    std::vector<int32_t> mapa(m.X.size(), 0);
    for (int32_t t : triangulos) {
        size_t a, b, c;
        if (!esquinas_pila(m, t, a, b, c)) continue;
        // First pass marks the corners in use with -1; the next swaps each mark for the new point
        // number, so drawing points 5, 9 and 12 become 1, 2 and 3.
        mapa[a] = mapa[b] = mapa[c] = -1;
    }
    for (size_t i = 1; i < mapa.size(); ++i)
        if (mapa[i] == -1) {
            s.X.push_back(m.X[i]), s.Y.push_back(m.Y[i]), s.Z.push_back(m.Z[i]), s.Punto.push_back(int32_t(i));
            mapa[i] = s.Puntos();
        }
    for (int32_t t : triangulos) {
        size_t a, b, c;
        // The same check as in the first pass, so no triangle reaches mapa with an unmarked
        // corner, and Tri_Modelo and Tri stay in step.
        if (!esquinas_pila(m, t, a, b, c)) continue;
        s.Tri_Modelo.push_back(t);
        s.Tri.push_back({mapa[a], mapa[b], mapa[c]});
    }
    return s;
}

std::vector<double> Acopio_Base(const Modelo_Tri& base, const Acopio_Superficie& s, std::span<const double> TX,
                                std::span<const double> TY, std::span<const double> TZ) {
    const int32_t m = s.Puntos();
    std::vector<double> z(size_t(m) + 1, 0);
    std::vector<Rejilla_Cajas::Caja> cajas;
    const int32_t nt = ultimo_pila(base);
    for (int32_t t = 0; t <= nt; ++t) {
        size_t a, b, c;
        if (!esquinas_pila(base, t, a, b, c)) continue;
        cajas.push_back({t, std::min({base.X[a], base.X[b], base.X[c]}), std::min({base.Y[a], base.Y[b], base.Y[c]}),
                         std::max({base.X[a], base.X[b], base.X[c]}), std::max({base.Y[a], base.Y[b], base.Y[c]})});
    }
    Rejilla_Cajas rejilla;
    rejilla.Construye(cajas);
    std::vector<int32_t> candidatos;
    auto contiene = [&](int32_t t, double x, double y) {
        size_t a, b, c;
        return esquinas_pila(base, t, a, b, c) &&
               Triangulo_Contiene(x, y, base.X[a], base.Y[a], base.X[b], base.Y[b], base.X[c], base.Y[c]);
    };
    for (int32_t i = 1; i <= m; ++i) {
        const double x = s.X[size_t(i)], y = s.Y[size_t(i)];
        int32_t hallado = -1;
        // The grid only narrows the search, so each candidate is still tested exactly; when the
        // query returns false, the triangles are scanned in order instead.
        if (rejilla.Consulta(x, y, x, y, candidatos)) {
            for (int32_t t : candidatos)
                if (contiene(t, x, y)) {
                    hallado = t;
                    break;
                }
        } else {
            for (int32_t t = 0; t <= nt && hallado < 0; ++t)
                if (contiene(t, x, y)) hallado = t;
        }
        z[size_t(i)] = hallado >= 0 ? Modelo_Cota(base, hallado, x, y) : cota_pie(x, y, TX, TY, TZ);
    }
    return z;
}

Acopio_Sumas Acopio_Cubica(const Acopio_Superficie& s, std::span<const double> base) {
    Acopio_Sumas r;
    for (const auto& [a, b, c] : s.Tri) {
        // Corner heights 3, 4 and 5 over a base of 1 give h = 4 - 1 = 3, and a plan area of 10
        // adds 30 to the fill. A triangle goes whole to one side by its mean, even if its corners
        // lie on both sides of the base.
        const double zp = (s.Z[size_t(a)] + s.Z[size_t(b)] + s.Z[size_t(c)]) / 3;
        const double zq = (base[size_t(a)] + base[size_t(b)] + base[size_t(c)]) / 3;
        const double h = zp - zq;
        const double area = Area_Plana(s.X[size_t(a)], s.Y[size_t(a)], s.X[size_t(b)], s.Y[size_t(b)], s.X[size_t(c)],
                                       s.Y[size_t(c)]);
        if (h > 0) {
            r.Volumen_Terraplen += h * area;
            r.Superficie_Terraplen += area;
        } else {
            // h is zero or negative here, so subtracting makes the volume grow: h = -2 over an
            // area of 10 adds 20.
            r.Volumen_Desmonte -= h * area;
            r.Superficie_Desmonte += area;
        }
    }
    return r;
}

// Acopio_Rotula splits this text at the CR LF and labels the two parts, so the separator must stay
// the same in both.
QString Acopio_Texto(const Acopio_Sumas& a) {
    return QStringLiteral("Terraplen =") + Formato_Num(a.Volumen_Terraplen, 3, 10) + QStringLiteral(" m3  ") +
           Formato_Num(a.Superficie_Terraplen, 2, 10) + QStringLiteral(" m2\r\nDesmonte  =") +
           Formato_Num(a.Volumen_Desmonte, 3, 10) + QStringLiteral(" m3  ") + Formato_Num(a.Superficie_Desmonte, 2, 10) +
           QStringLiteral(" m2");
}

} // namespace qlm
