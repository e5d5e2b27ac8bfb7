#include "road/superficies_seccion.h"

#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "model/poli_superficie.h"
#include "road/seccion_puntos.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

const QString Compartido = QStringLiteral("-1");
const QString Frontera = QStringLiteral("X");

struct Linea_Seccion {
    std::vector<int32_t> v;                // point indices, 1..n (element 0 unused)
    int32_t n() const { return int32_t(v.size()) - 1; }
};

Linea_Seccion linea(const Trabajo& w, int32_t p) {
    if (p < 1 || p > w.NPol) Lanza_Subindice();
    const Poli_Datos& l = w.Poli_Datos[p];
    Linea_Seccion r;
    r.v.push_back(0);
    const int32_t n = std::min(l.NVertices, l.Vertices.Limite_Superior());
    for (int32_t k = 1; k <= n; ++k) r.v.push_back(l.Vertices[k]);
    return r;
}

// Two coordinates agree when they differ by strictly less than 0.01.
bool coincide(double a, double b) { return a - 0.01 < b && b < a + 0.01; }

// The point 0.02 beyond vertex `desde`, on the prolongation of the segment from `hacia`.
void prolonga(const Trabajo& w, int32_t hacia, int32_t desde, double& x, double& y) {
    double az = 0, dist = 0;
    Azimut_Distancia(w.PtoX[hacia], w.PtoY[hacia], w.PtoX[desde], w.PtoY[desde], az, dist);
    Punto_Polar(w.PtoX[desde], w.PtoY[desde], az, 0.02, x, y);
}

void frontera(Trabajo& w, double x, double y) { Punto_Anade(w, x, y, 0, Frontera, w.NCapas); }

// Both lines start together and end together (within 0.01): no boundary point lies beyond an end.
bool extremos_comunes(const Trabajo& w, const Linea_Seccion& G, const Linea_Seccion& D) {
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    const auto iguales = [&](int32_t p, int32_t q) { return coincide(X[p], X[q]) && coincide(Y[p], Y[q]); };
    return iguales(G.v[1], D.v[1]) && iguales(G.v.back(), D.v.back());
}

// Points closer than this in elevation at the same offset are one corner.
constexpr double Mismo_Punto = 1e-9;

bool mismo_punto(const Trabajo& w, int32_t p, int32_t q) {
    return w.PtoX[p] == w.PtoX[q] && std::fabs(w.PtoY[p] - w.PtoY[q]) <= Mismo_Punto;
}

// A vertex this close to a segment of the other line is where the two lines meet, crossing or
// not: a line stripped or cast along the other one lands back on it off by the rounding, on either
// side, and without a boundary point there the piece would run on along the stretch the lines
// share and back over it.
constexpr double Toca = 1e-6;

// Where the design segment 1-2 and the ground segment 3-4 cross, as the crossing routine finds
// that they do: a vertex of either that lies on the other, else the crossing of the two lines.
// Not the routine's own point, which takes a vertex within 1 cm of a vertex of the other segment
// for the crossing, off the lines by up to that much: the piece would close across a sliver of
// the other side.
bool cruce(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x, double& y) {
    if (!Cruce_Segmentos(x1, y1, x2, y2, x3, y3, x4, y4)) return false;
    const double v[4][6] = {{x1, y1, x3, y3, x4, y4}, {x2, y2, x3, y3, x4, y4}, {x3, y3, x1, y1, x2, y2}, {x4, y4, x1, y1, x2, y2}};
    for (const auto& p : v)
        if (Dist_Punto_Recta(p[0], p[1], p[2], p[3], p[4], p[5]) <= Mismo_Punto) {
            x = p[0], y = p[1];
            return true;
        }
    if (x1 == x2 && x3 == x4) return false;
    if (x1 == x2 || x3 == x4) {
        // A vertical segment: the other one's height at its offset.
        x = x1 == x2 ? x1 : x3;
        const double xa = x1 == x2 ? x3 : x1, ya = x1 == x2 ? y3 : y1, xb = x1 == x2 ? x4 : x2, yb = x1 == x2 ? y4 : y2;
        y = ya + (yb - ya) * (x - xa) / (xb - xa);
        return true;
    }
    const double den = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (den == 0) return false;
    const double t = std::clamp(((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / den, 0.0, 1.0);
    x = x1 + t * (x2 - x1);
    y = y1 + t * (y2 - y1);
    return true;
}

// The point of line `L` at offset x, to close a piece against point `otro` of the other line: that
// point itself when the line passes through it, else a vertex of the line at x (at a vertical
// step, the one the line leaves the offset by towards the piece: the last at the start of the
// stretch both lines cover, the first at its end), else a new point on the first segment over x
// (in line order).
int32_t punto_en(Trabajo& w, const Linea_Seccion& L, double x, int32_t otro, int32_t capa, bool inicio) {
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    const auto en_otro = [&](double y) { return std::fabs(y - Y[otro]) <= Mismo_Punto; };
    int32_t en_x = 0;
    for (int32_t k = 1; k <= L.n(); ++k) {
        if (X[L.v[size_t(k)]] != x) continue;
        if (en_otro(Y[L.v[size_t(k)]])) return otro;
        if (en_x == 0 || inicio) en_x = L.v[size_t(k)];
    }
    if (en_x != 0) return en_x;
    for (int32_t k = 1; k < L.n(); ++k) {
        const int32_t a = L.v[size_t(k)], b = L.v[size_t(k + 1)];
        if (X[a] == X[b] || x < std::min(X[a], X[b]) || x > std::max(X[a], X[b])) continue;
        const double y = Y[a] + (x - X[a]) * (Y[b] - Y[a]) / (X[b] - X[a]);
        return en_otro(y) ? otro : Punto_Anade(w, x, y, 0, Frontera, capa);
    }
    return otro;
}

// A boundary point at (x, y) where line `L` steps vertically at x (vertices at one offset) stands
// on one segment of the step, the one nearest to it: the vertices up to that segment's first lie
// before the point along the line, the others after it. That first vertex's position in the line;
// 0 where the line has no vertical segment at x.
int32_t escalon_en(const Trabajo& w, const Linea_Seccion& L, double x, double y) {
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    int32_t mejor = 0;
    double d_mejor = HUGE_VAL;
    for (int32_t k = 1; k < L.n(); ++k) {
        const int32_t a = L.v[size_t(k)], b = L.v[size_t(k + 1)];
        if (X[a] != x || X[b] != x) continue;
        const double lo = std::min(Y[a], Y[b]), hi = std::max(Y[a], Y[b]);
        const double d = y < lo ? lo - y : y > hi ? y - hi : 0;
        if (d < d_mejor) mejor = k, d_mejor = d;
    }
    return mejor;
}

// Where the pieces close at one end of the stretch both lines cover, offset x: the point of the
// ground line and that of the design line there. One point when the lines meet there; otherwise
// the piece closes with the vertical between them.
struct Esquina {
    int32_t g = 0, d = 0;
};
Esquina esquina(Trabajo& w, const Linea_Seccion& G, const Linea_Seccion& D, bool inicio, double x, int32_t capa) {
    const auto& X = std::as_const(w.PtoX);
    // A line that starts (or ends) with a vertical stretch meets the other line's side of the
    // piece at the foot of it: the vertex where it leaves that offset.
    const auto extremo = [&](const Linea_Seccion& L) {
        if (inicio) {
            int32_t k = 1;
            while (k < L.n() && X[L.v[size_t(k + 1)]] == X[L.v[1]]) ++k;
            return L.v[size_t(k)];
        }
        int32_t k = L.n();
        while (k > 1 && X[L.v[size_t(k - 1)]] == X[L.v.back()]) --k;
        return L.v[size_t(k)];
    };
    const int32_t ge = extremo(G), de = extremo(D);
    if (X[ge] == x && X[de] == x)
        return {ge, std::fabs(std::as_const(w.PtoY)[de] - std::as_const(w.PtoY)[ge]) <= Mismo_Punto ? ge : de};
    if (X[ge] == x) return {ge, punto_en(w, D, x, ge, capa, inicio)};
    return {punto_en(w, G, x, de, capa, inicio), de};
}

} // namespace

int32_t Superficies_Frontera(Trabajo& w, int32_t g, int32_t d, bool busca) {
    const Linea_Seccion G = linea(w, g), D = linea(w, d);
    if (G.n() < 2 || D.n() < 2) return -1;
    const int32_t n0 = w.NPuntos;
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    const auto& C = std::as_const(w.PtoCod);
    const int32_t g1 = G.v[1], d1 = D.v[1], gn = G.v.back(), dn = D.v.back();
    const bool ambos_iguales = extremos_comunes(w, G, D);
    double x = 0, y = 0;

    // Start side: 0.02 before the line that starts further right.
    if (coincide(X[g1], X[d1]) && coincide(Y[g1], Y[d1])) {
        if (!ambos_iguales) {
            prolonga(w, G.v[2], g1, x, y);
            frontera(w, x, y);
        }
    } else if (!coincide(X[g1], X[d1]) && X[g1] < X[d1]) {
        prolonga(w, D.v[2], d1, x, y);
        frontera(w, x, y);
    } else {
        prolonga(w, G.v[2], g1, x, y);
        frontera(w, x, y);
    }

    // Crossings, along the ground line. A segment of a shared stretch encloses nothing; one that
    // crosses nothing closes the pieces at its shared ends.
    for (int32_t i = 1; i < G.n(); ++i) {
        const int32_t p1 = G.v[size_t(i)], p2 = G.v[size_t(i + 1)];
        if (C[p1] == Compartido && C[p2] == Compartido) continue;
        bool cruza = false;
        for (int32_t j = 1; j < D.n(); ++j) {
            const int32_t q1 = D.v[size_t(j)], q2 = D.v[size_t(j + 1)];
            // A vertex the two lines share is where they meet.
            const int32_t comun = mismo_punto(w, p1, q1) || mismo_punto(w, p1, q2) ? p1
                                  : mismo_punto(w, p2, q1) || mismo_punto(w, p2, q2) ? p2 : 0;
            // An inner vertex of either on the other's segment (the lines' ends close the pieces
            // at their corners).
            const auto toca = [&](int32_t v, bool interior, int32_t a, int32_t b) {
                return interior && Dist_Punto_Recta(X[v], Y[v], X[a], Y[a], X[b], Y[b]) <= Toca;
            };
            const int32_t junto = toca(q1, j > 1, p1, p2)            ? q1
                                  : toca(q2, j + 1 < D.n(), p1, p2) ? q2
                                  : toca(p1, i > 1, q1, q2)         ? p1
                                  : toca(p2, i + 1 < G.n(), q1, q2) ? p2 : 0;
            if (comun != 0 || junto != 0) {
                x = X[comun != 0 ? comun : junto];
                y = Y[comun != 0 ? comun : junto];
            } else if (!cruce(X[q1], Y[q1], X[q2], Y[q2], X[p1], Y[p1], X[p2], Y[p2], x, y)) {
                continue;
            }
            cruza = true;
            int32_t ya = 0;
            if (!Ptos_Siguiente_X(w, busca, n0, x, y, ya)) frontera(w, x, y);
        }
        if (!cruza) {
            if (C[p1] == Compartido) frontera(w, X[p1], Y[p1]);
            if (C[p2] == Compartido) frontera(w, X[p2], Y[p2]);
        }
    }

    // End side: 0.02 beyond the line that ends sooner.
    if (coincide(X[gn], X[dn]) && coincide(Y[gn], Y[dn])) {
        if (!ambos_iguales) {
            prolonga(w, G.v[size_t(G.n() - 1)], gn, x, y);
            frontera(w, x, y);
        }
    } else if (!coincide(X[gn], X[dn]) && X[gn] > X[dn]) {
        prolonga(w, D.v[size_t(D.n() - 1)], dn, x, y);
        frontera(w, x, y);
    } else {
        prolonga(w, G.v[size_t(G.n() - 1)], gn, x, y);
        frontera(w, x, y);
    }
    return n0;
}

void Superficies_Piezas(Trabajo& w, int32_t g, int32_t d, int32_t n0, const Superficies_Piezas_Opciones& o, double& des,
                        double& terr) {
    if (n0 < 0) return;
    const Linea_Seccion G = linea(w, g), D = linea(w, d);
    const int32_t ultimo = w.NPuntos;
    if (ultimo < n0 + 2) return;
    // The first and last boundary points lie beyond the lines' ends, where they only tell the
    // pieces apart: the end pieces close where the stretch both lines cover ends, at its corners.
    const bool con_esquinas = !extremos_comunes(w, G, D);
    const auto& X0 = std::as_const(w.PtoX);
    const double x_ini = std::max(X0[G.v[1]], X0[D.v[1]]), x_fin = std::min(X0[G.v.back()], X0[D.v.back()]);
    if (con_esquinas && !(x_ini < x_fin)) return;   // no stretch in common: nothing between the lines
    Esquina ini, fin;
    if (con_esquinas) {
        ini = esquina(w, G, D, true, x_ini, std::as_const(w.PtoCapa)[n0 + 1]);
        fin = esquina(w, G, D, false, x_fin, std::as_const(w.PtoCapa)[ultimo]);
    }
    std::vector<int32_t> lista;
    std::vector<double> px, py;
    for (int32_t b = n0 + 1; b < ultimo; ++b) {
        const auto& X = std::as_const(w.PtoX);
        const bool desde_ini = con_esquinas && b == n0 + 1, hasta_fin = con_esquinas && b + 1 == ultimo;
        const double a = desde_ini ? x_ini : X[b], c = hasta_fin ? x_fin : X[b + 1];
        // A corner stands for the vertices at its own offset; at a boundary point they belong to
        // the piece as the options say.
        const bool a_dentro = o.Extremos_Incluidos && !desde_ini, c_dentro = o.Extremos_Incluidos && !hasta_fin;
        // Where a line steps vertically at a boundary point, the vertices of the step belong to
        // the piece on their side of it along the line, whatever the options say.
        const auto& Y = std::as_const(w.PtoY);
        const auto dentro = [&](const Linea_Seccion& L, int32_t k) {
            const int32_t p = L.v[size_t(k)];
            const double x = X[p];
            if (!desde_ini && x == a)
                if (const int32_t e = escalon_en(w, L, a, Y[b])) return k > e;
            if (!hasta_fin && x == c)
                if (const int32_t e = escalon_en(w, L, c, Y[b + 1])) return k <= e;
            return (a_dentro ? a <= x : a < x) && (c_dentro ? x <= c : x < c);
        };
        lista.assign(1, 0);
        lista.push_back(desde_ini ? ini.g : b);
        for (int32_t k = 1; k <= G.n(); ++k)
            if (dentro(G, k)) lista.push_back(G.v[size_t(k)]);
        lista.push_back(hasta_fin ? fin.g : b + 1);
        int32_t K = int32_t(lista.size()) - 1;
        if (hasta_fin && fin.d != fin.g) lista.push_back(fin.d);
        for (int32_t k = D.n(); k >= 1; --k)
            if (dentro(D, k)) lista.push_back(D.v[size_t(k)]);
        if (desde_ini && ini.d != ini.g) lista.push_back(ini.d);
        lista.push_back(lista[1]);
        Anillo_Sin_Espigas(w, lista, K);
        const int32_t N = int32_t(lista.size()) - 1;
        if (N <= 3) continue;
        QString tipo;
        double hueco = 0;
        Superf_Desmonte_Terraplen(w, K, N, lista, tipo, hueco);
        if (!(std::fabs(hueco) > 0.01)) continue;
        const bool desmonte = tipo == QLatin1String("Desmonte");
        px.clear();
        py.clear();
        for (int32_t k = 1; k <= N; ++k) {
            px.push_back(X[lista[size_t(k)]]);
            py.push_back(std::as_const(w.PtoY)[lista[size_t(k)]]);
        }
        const double area = Superficie_Plana(px, py);
        if (area < 0.01) continue;   // made and removed again: nothing stays
        const int32_t p = Pol_Copia_Vertices(w, N, lista, desmonte ? o.Capa_Desmonte : o.Capa_Terraplen);
        w.Poli_Datos[p].Vertices[0] = o.Tipo;
        (desmonte ? des : terr) += area;
    }
}

} // namespace qlm
