/*
 * Cuts polylines where they cross a closed boundary and keeps the outer runs. Prepara must come
 * first: it loads the boundary, its edge grid and a cleared set of crossing marks. Recorta_Pol
 * then threads the crossings into a polyline's vertex list, marking each one, and Recorta_Segmento
 * reads those marks to switch between outside and inside. Extra pieces gather in pendientes and
 * new points in nuevos, for the caller to deal with.
 */
#include "model/recorte_contorno.h"

#include "kernels/sel_impacto.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "work/proceso.h"
#include "model/poli_cortes.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// A square test and not a distance: both differences must be strictly below t.
bool contorno_cerca(double x, double y, double x0, double y0, double t) {
    return x > x0 - t && x < x0 + t && y > y0 - t && y < y0 + t;
}


} // namespace

// Reads entries 1 to m - 1, since entry m repeats the first vertex of a closed boundary. Rounding
// puts 3.126 on lattice value 313, so very near an edge the answer can differ from the exact one.
bool Pto_en_Poligono(std::span<const double> BX, std::span<const double> BY, int32_t m, double x, double y) {
    if (m < 2) return false;
    std::vector<int64_t> xs, ys;
    xs.reserve(size_t(m)), ys.reserve(size_t(m));
    for (int32_t i = 1; i < m; ++i) {
        xs.push_back(int64_t(std::nearbyint(BX[size_t(i)] * 100)));
        ys.push_back(int64_t(std::nearbyint(BY[size_t(i)] * 100)));
    }
    return Region_Contiene(xs, ys, int64_t(std::nearbyint(x * 100)), int64_t(std::nearbyint(y * 100)));
}

void Recorte_Contorno::Prepara(int32_t b, bool d3) {
    borde = b;
    en3d = d3;
    const Trabajo& w = W;
    const auto& pol = w.Poli_Datos[b];
    BX.assign(1, 0), BY.assign(1, 0), BZ.assign(1, 0);
    for (int32_t i = 1; i <= pol.NVertices; ++i) {
        const int32_t k = pol.Vertices[i];
        const double x = w.PtoX[k], y = w.PtoY[k];
        // The size test keeps the unused entry 0, which holds (0, 0), from swallowing a first
        // vertex at the origin. A repeat let through would make an edge of no length.
        if (BX.size() > 1 && x == BX.back() && y == BY.back()) continue;
        BX.push_back(x), BY.push_back(y), BZ.push_back(w.PtoZ[k]);
    }
    m = int32_t(BX.size()) - 1;
    // The edge from i - 1 to i carries the id i - 1, so Cruces recovers its two ends as id and id
    // + 1.
    std::vector<Rejilla_Cajas::Caja> cajas;
    for (int32_t i = 2; i <= m; ++i)
        cajas.push_back({i - 1, std::min(BX[size_t(i - 1)], BX[size_t(i)]), std::min(BY[size_t(i - 1)], BY[size_t(i)]),
                         std::max(BX[size_t(i - 1)], BX[size_t(i)]), std::max(BY[size_t(i - 1)], BY[size_t(i)])});
    rejilla.Construye(cajas);
    puntos_inicio = w.NPuntos;
    cruce.assign(size_t(std::max(w.NPuntos, 0)) + 1, 0);
    nuevos.clear();
    pendientes.clear();
    Busca_Punto = std::make_unique<Busca_XY_Activo>();
}

void Recorte_Contorno::Marca_Cruce(int32_t punto) {
    // Points made after Prepara have indices beyond the marks, so the array grows on demand;
    // es_cruce takes an index past its end as unmarked.
    if (size_t(punto) >= cruce.size()) cruce.resize(size_t(punto) + 1, 0);
    cruce[size_t(punto)] = 1;
}

std::vector<Recorte_Contorno::Cruce> Recorte_Contorno::Cruces(double x1, double y1, double x2, double y2) const {
    std::vector<Cruce> c;
    std::vector<int32_t> lados;
    // When the grid gives no answer, every edge from 1 to m - 1 is tried instead.
    if (!rejilla.Consulta(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), lados)) {
        lados.clear();
        for (int32_t i = 1; i < m; ++i) lados.push_back(i);
    }
    for (int32_t i : lados) {
        const size_t a = size_t(i), b = size_t(i + 1);
        double x = 0, y = 0;
        if (Interseccion_Segmentos(x1, y1, x2, y2, BX[a], BY[a], BX[b], BY[b], x, y) != -1) continue;
        c.push_back({x, y, en3d ? Distancia_Punto_Segmento(BX[a], BY[a], BZ[a], BX[b], BY[b], BZ[b], x, y) : 0.0});
    }
    std::stable_sort(c.begin(), c.end(), [&](const Cruce& p, const Cruce& q) {
        return std::hypot(p.x - x1, p.y - y1) < std::hypot(q.x - x1, q.y - y1);
    });
    // A crossing found again by a neighbouring edge is kept once.
    const double t = en3d ? 0.005 : 0.001;
    std::vector<Cruce> r;
    // Comparing with the last one kept is enough, because the list is sorted by distance along one
    // straight segment.
    for (const Cruce& k : c)
        if (r.empty() || !contorno_cerca(k.x, k.y, r.back().x, r.back().y, t)) r.push_back(k);
    return r;
}

bool Recorta_Pol(Recorte_Contorno& r, int32_t p) {
    const QString nombre = r.en3d ? QStringLiteral("Recorta_Pol_3D") : QStringLiteral("Recorta_Pol_2D");
    bool sigue = true;
    Guarda_Procedimiento(nombre, [&] {
        // This is a copy, and the stored polyline is written only by Recorta_Segmento after the
        // loop, so a stop midway leaves its vertices alone. Points already made by then remain,
        // listed in nuevos.
        const auto pol = std::as_const(W).Poli_Datos[p];
        const int32_t n = pol.NVertices;
        if (n < 2) return;
        std::vector<int32_t> lista{pol.Vertices[0], pol.Vertices[1]};
        for (int32_t i = 2; i <= n; ++i) {
            if (Proceso_Pausa(nombre, i, n, 0) == -1) {
                sigue = false;
                return;
            }
            const Trabajo& w = W;
            const int32_t a = pol.Vertices[i - 1], b = pol.Vertices[i];
            const double x1 = w.PtoX[a], y1 = w.PtoY[a], z1 = w.PtoZ[a], x2 = w.PtoX[b], y2 = w.PtoY[b], z2 = w.PtoZ[b];
            for (const auto& c : r.Cruces(x1, y1, x2, y2)) {
                // One crossing found by two neighbouring segments gives one point.
                if (W.NPuntos > r.puntos_inicio &&
                    contorno_cerca(W.PtoX[W.NPuntos], W.PtoY[W.NPuntos], c.x, c.y, 0.005))
                    continue;
                int32_t k = 0;
                if (r.en3d) {
                    if (contorno_cerca(c.x, c.y, x2, y2, 0.005)) k = b;
                    else if (contorno_cerca(c.x, c.y, x1, y1, 0.005)) k = a;
                }
                if (k == 0) k = (*r.Busca_Punto)(c.x, c.y);
                if (k == 0) {
                    const double z = r.en3d ? c.z : Distancia_Punto_Segmento(x1, y1, z1, x2, y2, z2, c.x, c.y);
                    Punto_crea(QString(), c.x, c.y, z, QStringLiteral("Rec"), pol.Capa);
                    k = W.NPuntos;
                    r.nuevos.push_back(k);
                }
                r.Marca_Cruce(k);
                // A crossing that falls on vertex b enters the list here and the push after the
                // loop skips it, so it appears once but keeps its mark. One that falls on a is
                // already the last entry and only gains the mark.
                if (k != lista.back()) lista.push_back(k);
            }
            if (b != lista.back()) lista.push_back(b);
        }
        Recorta_Segmento(r, p, lista);
    });
    return sigue;
}

// Walks the list with one flag, dentro, set from the first vertex and flipped at each marked
// crossing; the crossing itself belongs to the outer run it ends or starts. With 20 and 21 marked
// and 7 outside, the vertices 7, 20, 8, 21, 9 give the pieces {7, 20} and {21, 9}, and 8 is
// dropped. The first piece overwrites polyline p with kind v[0]; the second waits in pendientes
// with kind 0.
void Recorta_Segmento(Recorte_Contorno& r, int32_t p, const std::vector<int32_t>& v) {
    if (v.size() < 2) return;
    const Trabajo& w = W;
    const auto es_cruce = [&](int32_t k) { return size_t(k) < r.cruce.size() && r.cruce[size_t(k)]; };
    bool dentro = r.Dentro(w.PtoX[v[1]], w.PtoY[v[1]]);
    std::vector<std::vector<int32_t>> piezas;
    std::vector<int32_t> actual;
    for (size_t i = 1; i < v.size(); ++i) {
        const int32_t k = v[i];
        if (es_cruce(k)) {
            actual.push_back(k);
            if (!dentro) {
                piezas.push_back(actual);
                actual.clear();
                dentro = true;
            } else {
                dentro = false;
                actual.assign(1, k);
            }
        } else if (!dentro) {
            actual.push_back(k);
        }
    }
    // A run still open at the end lies outside; when the list ends inside, actual is empty.
    if (!actual.empty()) piezas.push_back(actual);
    // A crossing on the first or last vertex can leave a run of one vertex.
    std::erase_if(piezas, [](const std::vector<int32_t>& q) { return q.size() < 2; });
    if (piezas.empty()) return;
    const auto pone = [](qlm::Poli_Datos& d, const std::vector<int32_t>& q, int32_t tipo) {
        d.NVertices = int32_t(q.size());
        d.Vertices.Redim(d.NVertices);
        d.Vertices[0] = tipo;
        for (int32_t i = 1; i <= d.NVertices; ++i) d.Vertices[i] = q[size_t(i - 1)];
    };
    const int32_t tipo = v[0];
    pone(W.Poli_Datos[p], piezas[0], tipo);
    const auto& pol = std::as_const(W).Poli_Datos[p];
    for (size_t i = 1; i < piezas.size(); ++i) {
        qlm::Poli_Datos d;
        d.Capa = pol.Capa;
        d.Color = pol.Color;
        pone(d, piezas[i], 0);
        r.pendientes.push_back(d);
    }
}

} // namespace qlm
