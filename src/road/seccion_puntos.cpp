/*
 * Works on points held as indices into the arrays of the work handed over: it searches them,
 * measures and cleans the closed rings made of them, and appends new points and polylines. A ring
 * is a list with element 0 unused and its first vertex repeated at the end, and K marks where its
 * first chain gives way to the second. The two routines that append make room in the arrays first
 * and raise the count last.
 */
#include "road/seccion_puntos.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/puntos_arreglos.h"
#include "model/poli_superficie.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

// Whether the ring turns straight back at b, coming from a and going on to c: a spike of no width
// (or b repeats a or c).
bool espiga(const Trabajo& w, int32_t a, int32_t b, int32_t c) {
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    if ((X[a] == X[b] && Y[a] == Y[b]) || (X[b] == X[c] && Y[b] == Y[c])) return true;
    return Punta_Sin_Ancho(X[a], Y[a], X[b], Y[b], X[c], Y[c], Ancho_Espiga);
}

} // namespace

bool Ptos_Siguiente_X(const Trabajo& w, bool busca, int32_t desde, double x, double y, int32_t& indice) {
    if (!busca) return false;
    // With the snap off `indice` keeps its value; from here on a failed search leaves it at 0.
    indice = 0;
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    // Element 0 is not a point, so the last usable index is the size less one; a count larger than
    // the arrays is cut down to them.
    const int32_t n = std::min<int32_t>(w.NPuntos, int32_t(std::min(X.size(), Y.size())) - 1);
    for (int32_t i = std::max(desde, 0) + 1; i <= n; ++i) {
        const double px = X[size_t(i)], py = Y[size_t(i)];
        if (x - 0.0005 < px && px < x + 0.0005 && y - 0.0005 < py && py < y + 0.0005) {
            indice = i;
            return true;
        }
    }
    return false;
}

bool Ptos_Extremos(const Trabajo& w, double& xmax, double& ymin, double& ymax) {
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    const auto C = w.PtoCapa.Datos();
    const int32_t n = std::min<int32_t>(w.NPuntos, int32_t(std::min({X.size(), Y.size(), C.size()})) - 1);
    const int32_t nc = w.Capa_Datos.Limite_Superior();
    bool hay = false;
    double a = 0, b = 0, c = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t capa = C[size_t(i)];
        if (capa < 0 || capa > nc || w.Capa_Datos[capa].Activa != -1) continue;
        const double x = X[size_t(i)], y = Y[size_t(i)];
        if (!hay) {
            // The first visible point seeds all three extremes: started from 0, a drawing with
            // only negative X would give 0 as its greatest X.
            a = x, b = y, c = y;
            hay = true;
            continue;
        }
        if (x > a) a = x;
        if (y < b) b = y;
        if (y > c) c = y;
    }
    if (hay) xmax = a, ymin = b, ymax = c;
    return hay;
}

void Superf_Desmonte_Terraplen(const Trabajo& w, int32_t K, int32_t N, const std::vector<int32_t>& lista, QString& tipo,
                               double& hueco) {
    const auto& X = w.PtoX;
    const auto& Y = w.PtoY;
    // N is itself read as an index, so the list needs at least N + 1 elements.
    if (N >= int32_t(lista.size())) Lanza_Subindice();
    // The vertical gap of point p over the segment a-b of the other chain, when p lies over it.
    auto separacion = [&](int32_t p, int32_t a, int32_t b, double& g) {
        const double xp = X[p], xa = X[a], xb = X[b];
        // A vertical segment has no single height at its X and would divide by zero, so it gives
        // no gap.
        if (!((xa <= xp && xp <= xb) || (xb <= xp && xp <= xa)) || xa == xb) return false;
        // Over a segment from (0, 0) to (10, 5), a point at (4, 6) has 2 below it, and the gap is
        // 4. The sign is dropped when the greatest is kept.
        g = Y[p] - (Y[a] + (xp - xa) * (Y[b] - Y[a]) / (xb - xa));
        return true;
    };
    hueco = 0;
    auto mayor = [&](int32_t i0, int32_t i1, int32_t j0, int32_t j1) {
        for (int32_t i = i0; i <= i1; ++i)
            for (int32_t j = j0; j <= j1; ++j) {
                double g = 0;
                if (separacion(lista[size_t(i)], lista[size_t(j)], lista[size_t(j + 1)], g)) hueco = std::max(hueco, std::fabs(g));
            }
    };
    // Entry K belongs to both chains. The ground's segments start at 1..K-1 and the design's at
    // K..N-1, so no segment is measured across the change of chain.
    mayor(K, N, 1, K - 1);   // design vertices over the ground
    mayor(1, K, K, N - 1);   // ground vertices over the design
    std::vector<double> px, py;
    px.reserve(size_t(N));
    py.reserve(size_t(N));
    for (int32_t k = 1; k <= N; ++k) {
        px.push_back(X[lista[size_t(k)]]);
        py.push_back(Y[lista[size_t(k)]]);
    }
    // The ground runs to the right and the design back, so ground above design turns clockwise and
    // gives a negative area. An area of exactly 0 counts as "Terraplen".
    tipo = Superficie_Orientada(px, py) < 0 ? QStringLiteral("Desmonte") : QStringLiteral("Terraplen");
}

void Anillo_Sin_Espigas(const Trabajo& w, std::vector<int32_t>& lista, int32_t& K) {
    struct Vertice {
        int32_t p, posicion;
    };
    std::vector<Vertice> r;
    r.reserve(lista.size());
    // Removing a tip joins its neighbours, which may make another spike, so the test repeats. With
    // (0,0), (1,0), (1,5), (1,0), the tip (1,5) goes first, then the first (1,0), now a repeat of
    // the last.
    const auto quita_atras = [&] {
        while (r.size() >= 3 && espiga(w, r[r.size() - 3].p, r[r.size() - 2].p, r.back().p)) r.erase(r.end() - 2);
    };
    const auto& X = std::as_const(w.PtoX);
    const auto& Y = std::as_const(w.PtoY);
    // The last entry only repeats the first, so it is left out here and put back once the ring is
    // clean.
    for (size_t i = 1; i + 1 < lista.size(); ++i) {
        const int32_t p = lista[i];
        if (!r.empty() && X[r.back().p] == X[p] && Y[r.back().p] == Y[p]) continue;
        r.push_back({p, int32_t(i)});
        quita_atras();
    }
    // Where the ring closes: its last vertex, its first and its second, until none is a spike.
    for (bool cambia = true; cambia && r.size() >= 3;) {
        // The size is read again on each pass, since every removal changes which three vertices
        // meet at the closure.
        const size_t n = r.size();
        cambia = true;
        if (espiga(w, r[n - 2].p, r[n - 1].p, r[0].p)) {
            r.pop_back();
        } else if (espiga(w, r[n - 1].p, r[0].p, r[1].p)) {
            // The ring keeps starting where the ground chain does: the vertex before the spike
            // takes the place of its tip.
            r[0].p = r.back().p;
            // Only the point of the first entry was replaced: it keeps its old position, which the
            // count for K below relies on.
            r.pop_back();
        } else if (espiga(w, r[0].p, r[1].p, r[2 % n].p)) {
            r.erase(r.begin() + 1);
        } else {
            cambia = false;
        }
    }
    // Where the ground chain's last vertex went, the vertex after it closes the chain.
    int32_t k = 1;
    // K becomes one more than the vertices left from before it. With K = 4 and positions 1, 3, 5,
    // 6 left, two lie before it, so K = 3, the vertex that was at 5.
    for (const Vertice& v : r) k += v.posicion < K;
    // When nothing is left from K onwards, K falls on the last vertex; an empty ring gives K = 0
    // and a list holding just the unused element.
    K = std::min(k, int32_t(r.size()));
    lista.assign(1, 0);
    for (const Vertice& v : r) lista.push_back(v.p);
    if (!r.empty()) lista.push_back(r[0].p);
}

int32_t Pol_Copia_Vertices(Trabajo& w, int32_t k, const std::vector<int32_t>& lista, int32_t capa) {
    if (k < 0 || int32_t(lista.size()) <= k) Lanza_Subindice();
    // The current layer is corrected in the work itself, even when `capa` then decides the layer
    // of the polyline.
    if (w.CapaActual == 0 || w.CapaActual > w.NCapas) w.CapaActual = int16_t(std::clamp(w.NCapas, 0, 32767));
    const int32_t n = Cuenta_Siguiente(w.NPol);
    w.Poli_Datos.Redim_Preserve(n);
    Poli_Datos& p = w.Poli_Datos[n];
    p = Poli_Datos{};
    p.NVertices = k;
    p.Vertices.Redim(k);
    for (int32_t i = 1; i <= k; ++i) p.Vertices[i] = lista[size_t(i)];
    p.Capa = capa > 0 ? capa : w.CapaActual;
    w.NPol = n;
    return n;
}

int32_t Punto_Anade(Trabajo& w, double x, double y, double z, const QString& codigo, int32_t capa,
                    const QString& numero) {
    const int32_t n = Cuenta_Siguiente(w.NPuntos);
    Puntos_Arreglos_Redim_Preserve(w, n);
    w.PtoNum[n] = numero;
    w.PtoX[n] = x;
    w.PtoY[n] = y;
    w.PtoZ[n] = z;
    w.PtoCod[n] = codigo;
    w.PtoTxt[n] = QString();
    // Layers are stored in 16 bits: a negative one becomes 0 and 40000 becomes 32767 instead of
    // wrapping round.
    w.PtoCapa[n] = int16_t(std::clamp(capa, 0, 32767));
    w.NPuntos = n;
    return n;
}

} // namespace qlm
