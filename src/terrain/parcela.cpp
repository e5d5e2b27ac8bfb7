#include "terrain/parcela.h"

#include "core/geometria.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// Twice the signed area of the triangle a, b, c: the side of ab that c lies on.
double orienta(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Where the line through T1 T2 meets the segment AB, touching included; false when they do not
// meet or run parallel. Computed from the sides the ends lie on, so that steep lines lose nothing.
bool corte(double t1x, double t1y, double t2x, double t2y, double ax, double ay, double bx, double by, double& x,
           double& y) {
    const double d1 = orienta(t1x, t1y, t2x, t2y, ax, ay), d2 = orienta(t1x, t1y, t2x, t2y, bx, by);
    if ((d1 > 0 && d2 > 0) || (d1 < 0 && d2 < 0) || d1 == d2) return false;
    const double t = d1 / (d1 - d2);
    x = ax + t * (bx - ax);
    y = ay + t * (by - ay);
    return true;
}

struct Busqueda {
    std::span<const double> PX, PY;
    int32_t N0 = 0;
    double ox = 0, oy = 0;               // the plot's smallest X and Y: every coordinate is taken from here
    std::vector<double> cx, cy;          // cut points N0 + 1..
    std::vector<int32_t> W;              // working copy 1..n
    int32_t n = 0;
    double A = 0, P = 0, direccion = 0;
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0; // centre line
    std::vector<char> usado;             // plot vertices already in an accepted parcel

    double x(int32_t i) const { return i <= N0 ? PX[size_t(i)] - ox : cx[size_t(i - N0 - 1)]; }
    double y(int32_t i) const { return i <= N0 ? PY[size_t(i)] - oy : cy[size_t(i - N0 - 1)]; }
    int32_t ultimo() const { return N0 + int32_t(cx.size()); }
    void recorta(size_t m) { cx.resize(m), cy.resize(m); }
    bool usado_en(int32_t i) const { return i <= N0 && usado[size_t(i)]; }

    bool mismo(int32_t a, int32_t b) const { return a == b || (x(a) == x(b) && y(a) == y(b)); }

    double area(const std::vector<int32_t>& p) const {
        double s = 0;
        for (size_t i = 1; i < p.size(); ++i) s += x(p[i - 1]) * y(p[i]) - x(p[i]) * y(p[i - 1]);
        return std::abs(s) / 2;
    }

    // Winding number of the ring around (px, py): not 0 inside.
    bool dentro(double px, double py) const {
        int vueltas = 0;
        for (int32_t i = 2; i <= n; ++i) {
            const double ax = x(W[size_t(i - 1)]), ay = y(W[size_t(i - 1)]), bx = x(W[size_t(i)]), by = y(W[size_t(i)]);
            if (ay <= py) {
                if (by > py && orienta(ax, ay, bx, by, px, py) > 0) ++vueltas;
            } else if (by <= py && orienta(ax, ay, bx, by, px, py) < 0) {
                --vueltas;
            }
        }
        return vueltas != 0;
    }

    // Whether the chord from (x1, y1) to (x2, y2) on the trial line (direction ux, uy) runs inside
    // the plot: at least a millimetre long, no crossing of the line strictly between its ends, and
    // its middle inside.
    bool cuerda_dentro(double x1, double y1, double x2, double y2, double ux, double uy,
                       const std::vector<double>& cruces) const {
        const double t1 = x1 * ux + y1 * uy, t2 = x2 * ux + y2 * uy;
        if (std::abs(t2 - t1) < 0.001) return false;
        const double lo = std::min(t1, t2), hi = std::max(t1, t2);
        const double eps = 1e-9 * (1 + std::abs(lo) + std::abs(hi));
        for (double t : cruces)
            if (t > lo + eps && t < hi - eps) return false;
        return dentro((x1 + x2) / 2, (y1 + y2) / 2);
    }

    // The part of the plot on the side of its first vertex cut off by the line T1 T2, with its two
    // cut points appended; the crossing count comes back (2 = a part was cut, and then `poli`
    // holds it; otherwise the trial's points are removed again).
    int corte_prueba(double t1x, double t1y, double t2x, double t2y, std::vector<int32_t>& poli) {
        const size_t al_empezar = cx.size();
        int c = 0;
        bool pendiente = false;
        poli.assign(1, W[1]);
        // Where the line meets the boundary, as positions along it.
        const double largo = std::hypot(t2x - t1x, t2y - t1y);
        const double ux = (t2x - t1x) / largo, uy = (t2y - t1y) / largo;
        std::vector<double> cruces;
        for (int32_t i = 2; i <= n; ++i) {
            double xi = 0, yi = 0;
            const int32_t a = W[size_t(i - 1)], b = W[size_t(i)];
            if (corte(t1x, t1y, t2x, t2y, x(a), y(a), x(b), y(b), xi, yi)) cruces.push_back(xi * ux + yi * uy);
        }
        for (int32_t i = 2; i <= n; ++i) {
            const int32_t a = W[size_t(i - 1)], b = W[size_t(i)];
            double xi = 0, yi = 0;
            if (corte(t1x, t1y, t2x, t2y, x(a), y(a), x(b), y(b), xi, yi)) {
                if (c == 0) {
                    cx.push_back(xi), cy.push_back(yi), c = 1;
                } else if (c == 1) {
                    // The chord from the first cut point must run inside the plot: no crossing of
                    // the line between its ends, and its middle inside. A crossing on the first cut
                    // point itself (the line through a vertex) is the same one.
                    if (cuerda_dentro(cx.back(), cy.back(), xi, yi, ux, uy, cruces))
                        cx.push_back(xi), cy.push_back(yi), c = 2;
                } else if (std::hypot(xi - cx.back(), yi - cy.back()) >= 0.001) {
                    // A third crossing (the second cut point met again from the next side is the same).
                    c = 3;
                    break;
                }
            }
            if (c == 0) {
                poli.push_back(b);
            } else if (c == 1) {
                if (!pendiente) poli.push_back(ultimo()), poli.push_back(ultimo() + 1), pendiente = true;
            } else {
                poli.push_back(b);
            }
        }
        if (c != 2) recorta(al_empezar);
        return c;
    }

    // The strip between the cut just accepted and the one before, from the part it cut off.
    std::vector<int32_t> franja(const std::vector<int32_t>& poli) const {
        const int32_t m = ultimo();
        std::vector<int32_t> b{m - 2, m - 3};
        for (int32_t v : poli)
            if (!usado_en(v)) b.push_back(v);
        if (b.back() != b.front()) b.push_back(b.front());
        return b;
    }

    std::vector<int32_t> resto() const {
        const int32_t m = ultimo();
        std::vector<int32_t> b{m - 1};
        for (int32_t i = 1; i <= n; ++i)
            if (!usado_en(W[size_t(i)])) b.push_back(W[size_t(i)]);
        b.push_back(m);
        b.push_back(m - 1);
        return b;
    }

    void busca(double objetivo, const Parcela_Ajustes& aj, Parcela_Resultado& r) {
        const double inicial = std::sqrt(objetivo) / 4;
        double acumulado = objetivo;
        double desplazamiento = aj.extremo_inicio == 2 ? -inicial : inicial;
        size_t fijos = cx.size();
        int lado = 1, k = 0, pruebas = 0;
        // Offsets of this line whose part came out short (the target lies beyond) and long, and
        // the last one that cut a part off while the part grows with the offset.
        bool hay_corto = false, hay_largo = false, hay_dentro = false;
        double corto = 0, largo = 0, dentro = 0;
        auto nueva_linea = [&] { hay_corto = hay_largo = hay_dentro = false, pruebas = 0; };
        std::vector<int32_t> poli;
        for (;;) {
            if (std::abs(desplazamiento) > P && lado == -1) break;
            if (pruebas >= Parcela_Max_Pruebas) {
                r.sin_convergencia = true;
                break;
            }
            ++pruebas, ++r.pruebas;
            const double angulo = lado * 100 + direccion;
            double t1x, t1y, t2x, t2y;
            Punto_Polar(c1x, c1y, angulo, desplazamiento, t1x, t1y);
            Punto_Polar(c2x, c2y, angulo, desplazamiento, t2x, t2y);
            const int c = corte_prueba(t1x, t1y, t2x, t2y, poli);
            double a = 0;
            if (c == 2) {
                const int32_t m = ultimo();
                const double cuerda = std::hypot(x(m - 1) - x(m), y(m - 1) - y(m));
                a = area(poli);
                const double dif = acumulado - a;
                // Within a ten-thousandth of the chord's square, and within half a square
                // decimetre, so that equal parts read equal at the labels' two decimals.
                if (cuerda * 0.0001 >= std::abs(dif / cuerda) && std::abs(dif) <= std::max(0.0005, 1e-9 * A)) {
                    fijos = cx.size();
                    acumulado += objetivo;
                    ++k;
                    if (k >= 2) poli = franja(poli);
                    for (int32_t v : poli)
                        if (v <= N0) usado[size_t(v)] = 1;
                    r.parcelas.push_back(poli);
                    nueva_linea();
                    if (aj.por_superficie && k == aj.numero) break;
                } else {
                    recorta(fijos);
                    // The part grows with the offset when the start vertex lies behind the line.
                    const double nx = std::sin(angulo * Gon_a_Radian), ny = std::cos(angulo * Gon_a_Radian);
                    if ((x(W[1]) - t1x) * nx + (y(W[1]) - t1y) * ny < 0) hay_dentro = true, dentro = desplazamiento;
                    if (dif > 0) hay_corto = true, corto = desplazamiento;
                    else hay_largo = true, largo = desplazamiento;
                    desplazamiento += dif / cuerda / 2;
                    // Once the target is bracketed, a step that leaves the bracket halves it instead.
                    if (hay_corto && hay_largo &&
                        !(desplazamiento > std::min(corto, largo) && desplazamiento < std::max(corto, largo)))
                        desplazamiento = (corto + largo) / 2;
                }
            } else if (hay_dentro) {
                // A step that left the plot from a sound line: back halfway towards that line.
                desplazamiento = (desplazamiento + dentro) / 2;
            } else {
                desplazamiento += desplazamiento / 10;
                if (std::abs(desplazamiento) < 0.001) break;
            }
            if (!(std::abs(desplazamiento) <= P) || (c == 2 && a >= A)) {
                // Running away from the plot: the lines start from the other side, once. After an
                // accepted parcel the sense is known to be right, and the rest stays as the remainder.
                if (lado == -1 || k >= 1) break;
                lado = -1;
                acumulado = objetivo;
                desplazamiento = -inicial;
                nueva_linea();
            }
            if (!(acumulado < A * (1 - 1e-12))) break;
        }
        r.aceptadas = k;
    }
};

} // namespace

double Parcela_Direccion(double azimut, int32_t seleccion) {
    double d = azimut;
    if (seleccion == 2) d += 100;
    if (d >= 200 && d <= 400) d += 200;
    if (d > 400) d -= 400;
    return d;
}

Parcela_Resultado Parcela_Divide(std::span<const double> X, std::span<const double> Y, std::span<const int32_t> v,
                                 int32_t e1, int32_t e2, double A, double P, const Parcela_Ajustes& aj) {
    Parcela_Resultado r;
    const int32_t nv = int32_t(v.size()) - 1;
    Busqueda b;
    b.PX = X, b.PY = Y;
    b.N0 = int32_t(std::min(X.size(), Y.size())) - 1;
    auto punto = [&b](int32_t i) { return i >= 1 && i <= b.N0; };
    if (nv < 3 || !(A > 0) || !punto(e1) || !punto(e2) || !std::all_of(v.begin() + 1, v.end(), punto)) return r;
    b.A = A, b.P = P;
    b.ox = b.oy = 0;
    double xmax = X[size_t(v[1])], ymax = Y[size_t(v[1])];
    b.ox = xmax, b.oy = ymax;
    for (int32_t i = 2; i <= nv; ++i) {
        const double xi = X[size_t(v[size_t(i)])], yi = Y[size_t(v[size_t(i)])];
        b.ox = std::min(b.ox, xi), b.oy = std::min(b.oy, yi);
        xmax = std::max(xmax, xi), ymax = std::max(ymax, yi);
    }
    xmax -= b.ox, ymax -= b.oy;
    double azimut = 0, referencia = 0;
    Azimut_Distancia(b.x(e1), b.y(e1), b.x(e2), b.y(e2), azimut, referencia);
    b.direccion = Parcela_Direccion(azimut, aj.direccion);
    // Lines long enough to cross the whole plot even from a short picked side.
    const double medio = std::max(100 * referencia, P);

    // The start vertex: the nearest to a line through a far corner, the distance kept in whole metres.
    const double bx = aj.extremo_inicio == 2 ? xmax + P : -P, by = aj.extremo_inicio == 2 ? ymax + P : -P;
    double s1x, s1y, s2x, s2y;
    Punto_Polar(bx, by, b.direccion, -medio, s1x, s1y);
    Punto_Polar(bx, by, b.direccion, medio, s2x, s2y);
    int32_t s = 1;
    double minimo = 0;
    for (int32_t i = 1; i <= nv; ++i) {
        const double d = Dist_Punto_Recta(b.x(v[size_t(i)]), b.y(v[size_t(i)]), s1x, s1y, s2x, s2y);
        if (i == 1 || d < minimo) s = i, minimo = std::nearbyint(d);
    }
    // The working copy from the start vertex round to it again, repeated vertices left out.
    b.W.assign(1, 0);
    for (int32_t i = s; i <= nv; ++i)
        if (i == s || !b.mismo(v[size_t(i)], b.W.back())) b.W.push_back(v[size_t(i)]);
    for (int32_t i = 1; i <= s; ++i)
        if (!b.mismo(v[size_t(i)], b.W.back())) b.W.push_back(v[size_t(i)]);
    if (!b.mismo(b.W.back(), b.W[1])) b.W.push_back(b.W[1]);
    b.n = int32_t(b.W.size()) - 1;
    r.copia = b.W;
    r.direccion = b.direccion;
    if (b.n < 4) return r;

    Punto_Polar(xmax / 2, ymax / 2, b.direccion, -medio, b.c1x, b.c1y);
    Punto_Polar(xmax / 2, ymax / 2, b.direccion, medio, b.c2x, b.c2y);
    b.usado.assign(size_t(b.N0) + 1, 0);

    const double objetivo = aj.por_superficie ? aj.superficie_parcela : A / std::max(aj.numero, 1);
    if ((!aj.por_superficie && aj.numero <= 1) || !(objetivo > 0)) return r;
    b.busca(objetivo, aj, r);
    if (r.aceptadas >= 1) r.parcelas.push_back(b.resto());
    for (size_t i = 0; i < b.cx.size(); ++i) r.X.push_back(b.cx[i] + b.ox), r.Y.push_back(b.cy[i] + b.oy);
    return r;
}

} // namespace qlm
