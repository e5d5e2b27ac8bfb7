/*
 * Finds the smallest closed outline around a clicked point and makes a polyline of it. Contorno
 * gathers the segments, hands them to Region_Calcula and turns the returned vertices into points
 * and a polyline, so the drawing is changed only after a region is found. Region_Calcula works on
 * a planar graph: Region_Nodos gives each place one vertex number, the segments become pieces
 * between those numbers, and pruning and the face walk use the neighbour lists. Those lists must
 * stay symmetric, because both stages look up the way back.
 */
#include "model/region_contorno.h"

#include "work/sel_indices.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/puntos_busca.h"
#include "platform/dialogos.h"
#include "view/redibujo.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace qlm {

namespace {

// One tolerance serves the merging of vertices, the slack at segment ends and the margin of the
// search boxes, so the three agree on what touches.
constexpr double Region_Tol = 0.005;

// The vertices of the planar graph, merged within the tolerance through a hash of cells.
class Region_Nodos {
public:
    std::vector<Nodo_Region> nodos;
    explicit Region_Nodos(size_t n) {
        nodos.reserve(n);
        celdas_.reserve(n);
    }

    // Returns the number of the vertex at (x, y), making one if none is near. Cells are 0.01 wide,
    // twice the tolerance, so a match is in the same cell or a neighbour: 0.998 falls in cell 99
    // and 1.002 in cell 100, yet they merge.
    int32_t En(double x, double y, int32_t punto) {
        const int64_t cx = celda(x), cy = celda(y);
        for (int64_t i = cx - 1; i <= cx + 1; ++i)
            for (int64_t j = cy - 1; j <= cy + 1; ++j) {
                auto it = celdas_.find(clave(i, j));
                if (it == celdas_.end()) continue;
                for (int32_t n : it->second) {
                    Nodo_Region& d = nodos[size_t(n)];
                    if (std::fabs(d.x - x) < Region_Tol && std::fabs(d.y - y) < Region_Tol) {
                        // A vertex first made by a bare crossing takes over the existing point
                        // that lands on it, keeping its number, so pieces already tied to it stay
                        // valid.
                        if (d.punto == 0 && punto > 0) d = {x, y, punto};
                        return n;
                    }
                }
            }
        nodos.push_back({x, y, punto});
        const int32_t n = int32_t(nodos.size()) - 1;
        celdas_[clave(cx, cy)].push_back(n);
        return n;
    }

private:
    std::unordered_map<uint64_t, std::vector<int32_t>> celdas_;
    // floor and not a plain cast, which would join the cells on both sides of zero: -0.004 belongs
    // to cell -1.
    static int64_t celda(double v) { return int64_t(std::floor(v / (2 * Region_Tol))); }
    // Two cells may share a key; En still compares coordinates, so that costs time and does not
    // change the result.
    static uint64_t clave(int64_t i, int64_t j) { return uint64_t(i) * 0x9E3779B97F4A7C15ull ^ uint64_t(j); }
};

// Crossing of segments A-B and C-D with their positions t (on A-B) and u (on C-D); false when
// parallel.
bool region_cruce(const Tramo_Region& p, const Tramo_Region& q, double& t, double& u) {
    const double dx1 = p.x2 - p.x1, dy1 = p.y2 - p.y1, dx2 = q.x2 - q.x1, dy2 = q.y2 - q.y1;
    const double l1 = std::sqrt(dx1 * dx1 + dy1 * dy1), l2 = std::sqrt(dx2 * dx2 + dy2 * dy2);
    const double d = dx1 * dy2 - dy1 * dx2;
    // d is l1 times l2 times the sine of the angle between the segments, so the limit is on the
    // angle and does not depend on their lengths.
    if (l1 == 0 || l2 == 0 || !(std::fabs(d) > 1e-9 * l1 * l2)) return false;
    const double ex = q.x1 - p.x1, ey = q.y1 - p.y1;
    t = (ex * dy2 - ey * dx2) / d;
    u = (ex * dy1 - ey * dx1) / d;
    // The tolerance is turned into a share of each length: on a segment 10 long, t may reach just
    // under 1.0005.
    return t > -Region_Tol / l1 && t < 1 + Region_Tol / l1 && u > -Region_Tol / l2 && u < 1 + Region_Tol / l2;
}

// Position of (x, y) along segment p when it lies within the tolerance of its inside; -1 else.
double region_sobre(const Tramo_Region& p, double x, double y) {
    const double dx = p.x2 - p.x1, dy = p.y2 - p.y1, l2 = dx * dx + dy * dy;
    if (l2 == 0) return -1;
    const double t = ((x - p.x1) * dx + (y - p.y1) * dy) / l2;
    // The ends themselves are excluded, so a returned position is strictly between 0 and 1 and the
    // caller can test for s > 0.
    if (t <= 0 || t >= 1) return -1;
    const double px = p.x1 + t * dx, py = p.y1 + t * dy;
    return (px - x) * (px - x) + (py - y) * (py - y) < Region_Tol * Region_Tol ? t : -1;
}

} // namespace

Region_Resultado Region_Calcula(std::span<const Tramo_Region> tramos, double x, double y,
                                const std::function<int32_t(double, double)>& busca_punto) {
    Region_Resultado r;
    const size_t n = tramos.size();
    Region_Nodos nodos(4 * n);
    std::vector<int32_t> na(n), nb(n);
    for (size_t i = 0; i < n; ++i) {
        // Ends within the tolerance get the same number even when they belong to different points
        // of the drawing.
        na[i] = nodos.En(tramos[i].x1, tramos[i].y1, tramos[i].a);
        nb[i] = nodos.En(tramos[i].x2, tramos[i].y2, tramos[i].b);
    }
    // Where each segment is cut: its position and the vertex there.
    std::vector<std::vector<std::pair<double, int32_t>>> cortes(n);
    // Both ends count as cuts, so a segment that nothing crosses still yields one piece.
    for (size_t i = 0; i < n; ++i) cortes[i] = {{0.0, na[i]}, {1.0, nb[i]}};
    std::vector<Rejilla_Cajas::Caja> cajas;
    cajas.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const auto& s = tramos[i];
        // Without the margin, segments that only come within the tolerance of each other might not
        // be offered as candidates.
        cajas.push_back({int32_t(i), std::min(s.x1, s.x2) - Region_Tol, std::min(s.y1, s.y2) - Region_Tol,
                         std::max(s.x1, s.x2) + Region_Tol, std::max(s.y1, s.y2) + Region_Tol});
    }
    Rejilla_Cajas rejilla;
    rejilla.Construye(cajas);
    std::vector<int32_t> cand;
    for (size_t i = 0; i < n; ++i) {
        const auto& p = tramos[i];
        const Rejilla_Cajas::Caja& c = cajas[i];
        if (!rejilla.Consulta(c.x0, c.y0, c.x1, c.y1, cand)) {
            cand.resize(n);
            for (size_t k = 0; k < n; ++k) cand[k] = int32_t(k);
        }
        for (int32_t kk : cand) {
            const size_t k = size_t(kk);
            // Each pair is handled once, from its lower index, and cuts both segments then.
            if (k <= i) continue;
            // Segments sharing a vertex are already joined there, so no crossing is sought.
            if (na[i] == na[k] || na[i] == nb[k] || nb[i] == na[k] || nb[i] == nb[k]) continue;
            const auto& q = tramos[k];
            double t = 0, u = 0;
            if (region_cruce(p, q, t, u)) {
                const double cx = p.x1 + t * (p.x2 - p.x1), cy = p.y1 + t * (p.y2 - p.y1);
                const int32_t e = busca_punto ? busca_punto(cx, cy) : 0;
                const int32_t v = nodos.En(cx, cy, e);
                // The slack lets t fall slightly outside the segment; clamping keeps the cut from
                // sorting before its start or after its end.
                cortes[i].push_back({std::clamp(t, 0.0, 1.0), v});
                cortes[k].push_back({std::clamp(u, 0.0, 1.0), v});
                continue;
            }
            // Overlapping along one line: each end lying inside the other cuts it there.
            for (int lado = 0; lado < 2; ++lado) {
                // Also reached at slanted angles: an end 0.004 off the other line at 30 degrees
                // has its crossing 0.008 further on, past the slack, but region_sobre still
                // accepts it. The cut uses the end's own vertex and makes no new one.
                const Tramo_Region& a = lado == 0 ? p : q;
                const Tramo_Region& b = lado == 0 ? q : p;
                const size_t ib = lado == 0 ? k : i;
                const int32_t ea = lado == 0 ? na[i] : na[k], eb = lado == 0 ? nb[i] : nb[k];
                double s = region_sobre(b, a.x1, a.y1);
                if (s > 0) cortes[ib].push_back({s, ea});
                s = region_sobre(b, a.x2, a.y2);
                if (s > 0) cortes[ib].push_back({s, eb});
            }
        }
    }

    // The pieces between consecutive cuts, once each.
    const size_t nn = nodos.nodos.size();
    std::unordered_set<uint64_t> vistas;
    std::vector<std::vector<int32_t>> vecinos(nn);
    for (auto& c : cortes) {
        std::sort(c.begin(), c.end());
        for (size_t j = 1; j < c.size(); ++j) {
            const int32_t a = c[j - 1].second, b = c[j].second;
            if (a == b) continue;
            // The smaller number goes in the upper half, so a piece has one key in either
            // direction. Overlapping segments would otherwise list the same neighbour twice and
            // upset the face walk.
            const uint64_t clave = uint64_t(std::min(a, b)) << 32 | uint32_t(std::max(a, b));
            if (!vistas.insert(clave).second) continue;
            vecinos[size_t(a)].push_back(b);
            vecinos[size_t(b)].push_back(a);
        }
    }
    // Pieces with a free end bound nothing.
    std::vector<int32_t> pila;
    for (size_t v = 0; v < nn; ++v)
        if (vecinos[v].size() == 1) pila.push_back(int32_t(v));
    while (!pila.empty()) {
        const int32_t v = pila.back();
        pila.pop_back();
        // The two ends of a lone piece are both stacked; once the first is removed the second has
        // no neighbours and is passed over.
        if (vecinos[size_t(v)].size() != 1) continue;
        const int32_t w = vecinos[size_t(v)][0];
        vecinos[size_t(v)].clear();
        auto& lw = vecinos[size_t(w)];
        lw.erase(std::find(lw.begin(), lw.end(), v));
        // Pruning travels along a chain: taking off its free end makes the next vertex the free
        // one, until a vertex with two or more neighbours is met.
        if (lw.size() == 1) pila.push_back(w);
    }
    // Neighbours around each vertex counter-clockwise; the face to the left of u->v goes on
    // from v to the neighbour just clockwise of u.
    const auto& N = nodos.nodos;
    std::vector<std::pair<double, int32_t>> orden;
    for (size_t v = 0; v < nn; ++v) {
        auto& l = vecinos[v];
        // With two neighbours the cyclic order is the same either way round.
        if (l.size() < 3) continue;
        orden.clear();
        for (int32_t a : l) orden.emplace_back(std::atan2(N[size_t(a)].y - N[v].y, N[size_t(a)].x - N[v].x), a);
        std::sort(orden.begin(), orden.end());
        for (size_t k = 0; k < l.size(); ++k) l[k] = orden[k].second;
    }
    // Gives every direction of every piece its own slot, inicio[v] + j. Vertices with 2, 3 and 2
    // neighbours start at 0, 2 and 5, with 7 slots in all.
    std::vector<size_t> inicio(nn + 1, 0);
    for (size_t v = 0; v < nn; ++v) inicio[v + 1] = inicio[v] + vecinos[v].size();
    std::vector<char> hecha(inicio[nn], 0);
    const auto posicion = [&](int32_t v, int32_t w) {
        const auto& l = vecinos[size_t(v)];
        return size_t(std::find(l.begin(), l.end(), w) - l.begin());
    };
    double mejor = 0;
    std::vector<int32_t> ciclo;
    for (size_t v0 = 0; v0 < nn; ++v0) {
        for (size_t j0 = 0; j0 < vecinos[v0].size(); ++j0) {
            if (hecha[inicio[v0] + j0]) continue;
            ciclo.clear();
            int32_t u = int32_t(v0);
            size_t j = j0;
            double suma = 0;
            int vueltas = 0;
            // Each slot leads to one next slot and is reached from one only, so the walk closes on
            // the slot it began with and no face is walked twice.
            while (!hecha[inicio[size_t(u)] + j]) {
                hecha[inicio[size_t(u)] + j] = 1;
                const int32_t v = vecinos[size_t(u)][j];
                ciclo.push_back(u);
                // Coordinates are taken relative to the clicked point: the area sum of a closed
                // walk does not change, and the same products tell on which side of each edge the
                // point lies.
                const double ax = N[size_t(u)].x - x, ay = N[size_t(u)].y - y;
                const double bx = N[size_t(v)].x - x, by = N[size_t(v)].y - y;
                suma += ax * by - bx * ay;
                // The winding of the face around the point, counted on the edges that pass it.
                if (ay <= 0) {
                    // Around the square from (-1, -1) to (1, 1) walked counter-clockwise, only the
                    // right edge counts, giving 1, and suma reaches 8 for an area of 4.
                    if (by > 0 && ax * by - bx * ay > 0) ++vueltas;
                } else if (by <= 0 && ax * by - bx * ay < 0) {
                    --vueltas;
                }
                const auto& l = vecinos[size_t(v)];
                const size_t k = posicion(v, u);
                // Adding the size first keeps the unsigned index from going below zero: with 4
                // neighbours and u at 0, the next is 3.
                j = (k + l.size() - 1) % l.size();
                u = v;
            }
            const double area = suma / 2;
            // The outer side of a connected group is walked clockwise and has a negative area, so
            // it drops out here. Of nested outlines around the point the smallest wins; islands
            // inside it are not subtracted.
            if (area > 0 && vueltas != 0 && (mejor == 0 || area < mejor)) {
                mejor = area;
                r.vertices.clear();
                for (int32_t c : ciclo) r.vertices.push_back(N[size_t(c)]);
            }
        }
    }
    r.hallada = mejor > 0;
    r.area = mejor;
    return r;
}

void Contorno(double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Contorno"), [&] {
        const Trabajo& w = W;
        std::vector<Tramo_Region> tramos;
        std::unordered_set<uint64_t> vistos;
        for (int32_t p = 1; p <= w.NPol; ++p) {
            const auto& pol = w.Poli_Datos[p];
            // The range test has to come before the lookup in Capa_Datos; only layers whose Activa
            // is -1 take part.
            if (pol.Capa < 1 || pol.Capa > w.NCapas || w.Capa_Datos[pol.Capa].Activa != -1) continue;
            for (int32_t j = 2; j <= pol.NVertices; ++j) {
                const int32_t a = pol.Vertices[j - 1], b = pol.Vertices[j];
                if (a == b || a < 1 || b < 1 || a > w.NPuntos || b > w.NPuntos) continue;
                // A side shared by two polylines enters once, whichever way each runs: 9 to 4 and
                // 4 to 9 have the same key.
                const uint64_t clave = uint64_t(std::min(a, b)) << 32 | uint32_t(std::max(a, b));
                if (!vistos.insert(clave).second) continue;
                tramos.push_back({w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], a, b});
            }
        }
        Busca_XY_Activo busca;
        const Region_Resultado r = Region_Calcula(tramos, x, y, [&](double cx, double cy) { return busca(cx, cy); });
        if (!r.hallada) {
            MsgBox(QStringLiteral("No encuentro una región cerrada desde el punto indicado"), msg::Informacion,
                   QStringLiteral("Crear Región:"));
            return;
        }
        std::vector<int32_t> v;
        for (const auto& d : r.vertices) {
            if (d.punto > 0) {
                v.push_back(d.punto);
                continue;
            }
            // New points get height 0. The index is read from W.NPuntos straight after the call,
            // before another point is made.
            Punto_crea(QString(), d.x, d.y, 0, QStringLiteral("X"), 0);
            v.push_back(W.NPuntos);
        }
        // The outline comes back open, so the first vertex is repeated to close it: a triangle
        // gives 4 entries.
        v.push_back(v.front());
        Crea_Pol(int32_t(v.size()));
        // W.NPol is read after Crea_Pol so that it names the new polyline. Its vertices start at
        // entry 1, and entry 0 holds the kind.
        auto& pol = W.Poli_Datos[W.NPol];
        for (size_t i = 0; i < v.size(); ++i) pol.Vertices[int32_t(i) + 1] = v[i];
        pol.Vertices[0] = -54;
        Dibuja();
    });
}

} // namespace qlm
