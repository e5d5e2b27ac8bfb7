/*
 * Works out what two section lines enclose and turns it into measured polygons.
 * Superficies_Frontera appends boundary points around the ends and at the meetings and returns the
 * point count from before, which Superficies_Piezas needs as n0 to find them again. The pieces
 * come from the lines' coordinates alone; boundary points only supply indices for corners that are
 * no vertex. The lines must not change between the two calls.
 */
#include "road/superficies_seccion.h"

#include "core/error_vb.h"
#include "core/geometria.h"
#include "kernels/piezas_entre_lineas.h"
#include "model/poli_superficie.h"
#include "road/seccion_puntos.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qlm {

namespace {

const QString Compartido = QStringLiteral("-1");
const QString Frontera = QStringLiteral("X");

struct Linea_Seccion {
    std::vector<int32_t> v;                // point indices, 1..n (element 0 unused)
    int32_t n() const { return int32_t(v.size()) - 1; }
};

// Copies the indices, so the list stays valid while points and polygons are appended. A polyline
// number out of range raises the subscript error.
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
    // Measured from `hacia` to `desde`, so following the azimuth leaves the line: (2, 0) to (0, 0)
    // gives (-0.02, 0).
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

} // namespace

int32_t Superficies_Frontera(Trabajo& w, int32_t g, int32_t d, bool busca) {
    const Linea_Seccion G = linea(w, g), D = linea(w, d);
    // Prolonging an end needs a segment, hence two vertices; -1 makes Superficies_Piezas do
    // nothing.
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
        // With level lines starting at -20 (ground) and -9 (design), the point falls at -9.02.
        prolonga(w, D.v[2], d1, x, y);
        frontera(w, x, y);
    } else {
        // Also reached when the starts share X but differ in Y; the ground line is prolonged then.
        prolonga(w, G.v[2], g1, x, y);
        frontera(w, x, y);
    }

    // Where the lines meet, along the ground line. A segment of a shared stretch encloses nothing;
    // one that meets nothing closes the pieces at its shared ends.
    for (int32_t i = 1; i < G.n(); ++i) {
        const int32_t p1 = G.v[size_t(i)], p2 = G.v[size_t(i + 1)];
        if (C[p1] == Compartido && C[p2] == Compartido) continue;
        bool cruza = false;
        for (int32_t j = 1; j < D.n(); ++j) {
            const int32_t q1 = D.v[size_t(j)], q2 = D.v[size_t(j + 1)];
            const Encuentro_Segmentos e = Encuentro_Exacto(X[q1], Y[q1], X[q2], Y[q2], X[p1], Y[p1], X[p2], Y[p2]);
            for (int k = 0; k < e.n; ++k) {
                cruza = true;
                int32_t ya = 0;
                if (!Ptos_Siguiente_X(w, busca, n0, e.x[k], e.y[k], ya)) frontera(w, e.x[k], e.y[k]);
            }
        }
        // At most one end is shared here, since a segment with both shared was skipped above.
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

// Adds to `des` and `terr` without clearing them, so the caller zeroes both first.
void Superficies_Piezas(Trabajo& w, int32_t g, int32_t d, int32_t n0, const Superficies_Piezas_Opciones& o, double& des,
                        double& terr) {
    if (n0 < 0) return;
    const Linea_Seccion G = linea(w, g), D = linea(w, d);
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    const auto coordenadas = [&](const Linea_Seccion& L, std::vector<double>& x, std::vector<double>& y) {
        for (int32_t k = 1; k <= L.n(); ++k) {
            x.push_back(X[L.v[size_t(k)]]);
            y.push_back(Y[L.v[size_t(k)]]);
        }
    };
    std::vector<double> gx, gy, dx, dy;
    coordenadas(G, gx, gy);
    coordenadas(D, dx, dy);
    const std::vector<Pieza_Lineas> piezas = Piezas_Entre_Lineas(gx, gy, dx, dy);
    // A corner that is no vertex of either line is the boundary point made there, or a new one
    // like it.
    const int32_t ultimo = w.NPuntos;
    // Read from the first boundary point because w.NCapas may have grown: the callers set up the
    // piece layers between the two calls.
    const int32_t capa = ultimo > n0 ? std::as_const(w.PtoCapa)[n0 + 1] : w.NCapas;
    const auto punto = [&](const Esquina_Pieza& e) {
        // e.k counts from 0 and the vertices from 1, so corner 0 of the ground line is G.v[1].
        if (e.origen == Esquina_Pieza::Origen::Primera) return G.v[size_t(e.k) + 1];
        if (e.origen == Esquina_Pieza::Origen::Segunda) return D.v[size_t(e.k) + 1];
        // Compared exactly, without the 0.01 tolerance. The range includes points added by earlier
        // pieces, so pieces meeting at a corner share its point.
        for (int32_t i = n0 + 1; i <= w.NPuntos; ++i)
            if (X[i] == e.x && Y[i] == e.y) return i;
        return Punto_Anade(w, e.x, e.y, 0, Frontera, capa);
    };
    std::vector<int32_t> lista;
    std::vector<double> px, py;
    for (const Pieza_Lineas& pieza : piezas) {
        lista.assign(1, 0);
        for (const Esquina_Pieza& e : pieza.anillo) lista.push_back(punto(e));
        // Repeating the first corner closes the ring, so a triangle has N = 4 and an N of 3 or
        // less encloses nothing.
        lista.push_back(lista[1]);
        const int32_t K = pieza.fin_primera + 1, N = int32_t(lista.size()) - 1;
        if (N <= 3) continue;
        QString tipo;
        double hueco = 0;
        Superf_Desmonte_Terraplen(w, K, N, lista, tipo, hueco);
        // The negation also drops a gap that is not a number.
        if (!(std::fabs(hueco) > 0.01)) continue;
        // A type other than Desmonte counts as fill; this one flag picks both layer and total,
        // which keeps them in agreement.
        const bool desmonte = tipo == QLatin1String("Desmonte");
        px.clear();
        py.clear();
        for (int32_t k = 1; k <= N; ++k) {
            px.push_back(X[lista[size_t(k)]]);
            py.push_back(Y[lista[size_t(k)]]);
        }
        const double area = Superficie_Plana(px, py);
        if (area < 0.01) continue;   // made and removed again: nothing stays
        const int32_t p = Pol_Copia_Vertices(w, N, lista, desmonte ? o.Capa_Desmonte : o.Capa_Terraplen);
        // Element 0 holds the polygon's kind, not a vertex.
        w.Poli_Datos[p].Vertices[0] = o.Tipo;
        (desmonte ? des : terr) += area;
    }
}

} // namespace qlm
