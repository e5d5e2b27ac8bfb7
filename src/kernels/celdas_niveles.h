// Cells that neither a few far places, nor an uneven spread, nor items of very different sizes
// crowd: the index of the pickers, of the point look-ups, of the model from polyline sides and of
// the section cuts.
//
// Items (boxes, segments, triangles) are filed by levels. A level's grid covers the bulk of the
// items left (the far few go on to the next level), its side sized from their count there and
// from their sizes, smaller where they lie unevenly; an item goes in the cells its shape meets
// there or, when it would take more than a few dozen, on to the next level, whose cells fit it:
// a large item is filed once in a few large cells. A cell that holds many items much smaller than
// itself (a dense core in a sparse halo, a scanned structure in a wide survey, points at one
// place) is split: its small items, each by its centre, go to a grid of their own over where
// they lie (cut as the level is filed where a sample of the items shows the crowd, otherwise in
// one more pass over them), and what the cell still holds in plenty goes to levels of their own
// within the cell, and so on down. Every cell lists its items in the order they were given. The
// frame of the bulk of a set of places (Marco_Del_Grueso) also tells a view which places lie far
// from the rest.
#pragma once

#include "core/vector_sin_ceros.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qlm {

struct Marco {
    double x0, y0, x1, y1;
    bool Contiene(double ax, double ay, double bx, double by) const { return ax >= x0 && bx <= x1 && ay >= y0 && by <= y1; }
    bool Toca(double ax, double ay, double bx, double by) const { return ax <= x1 && bx >= x0 && ay <= y1 && by >= y0; }
    bool operator==(const Marco&) const = default;
    // Widened to take in the box (ax, ay)-(bx, by); Nada() takes in nothing.
    void Abarca(double ax, double ay, double bx, double by) {
        x0 = std::min(x0, ax), y0 = std::min(y0, ay), x1 = std::max(x1, bx), y1 = std::max(y1, by);
    }
    void Abarca(const Marco& o) { Abarca(o.x0, o.y0, o.x1, o.y1); }
    static Marco Nada() { return {1e300, 1e300, -1e300, -1e300}; }
};

// The frame of the bulk of the places whose coordinates are given (all finite), within `todo`
// (their whole extent): per axis, the span from the 5th to the 95th percentile widened by that
// span on each side (of a few dozen places, the 4th to the 4th last). An even spread, or a few
// groups near each other, lie within it whole; a few places far off lie outside. A caller with
// many places passes an even sample of them.
Marco Marco_Del_Grueso(std::vector<double> x, std::vector<double> y, const Marco& todo);

// Square cells of side `lado` from (ox, oy), nx across and ny up; a coordinate beyond them falls
// in the first or last. `marco` holds what the cells' items cover: a query beyond it meets none.
struct Reja_Celdas {
    Marco marco{0, 0, 0, 0};
    double ox = 0, oy = 0, lado = 1;
    int32_t nx = 1, ny = 1;
    // Clamped first, the quotient is not below 0, where dropping its fraction rounds it down.
    int32_t col(double x) const { return int32_t(std::clamp((x - ox) / lado, 0.0, double(nx - 1))); }
    int32_t fil(double y) const { return int32_t(std::clamp((y - oy) / lado, 0.0, double(ny - 1))); }
    bool operator==(const Reja_Celdas&) const = default;
};

// How a build shares its passes out: reparte(n, part) runs part(k) for k = 0..n-1, in any order
// and on any threads, and returns once all have run.
using Reparte_Partes = std::function<void(size_t, const std::function<void(size_t)>&)>;

class Celdas_Niveles {
public:
    struct Caja {
        double x0, y0, x1, y1;
        bool operator==(const Caja&) const = default;
    };
    // A box that stands for a value of the caller's (an entity's id), listed in its cells.
    struct Caja_Id {
        int32_t id;
        double x0, y0, x1, y1;
    };
    struct Segmento {
        double ax, ay, bx, by;
    };

    // Cells an item may take in a level's grid before it goes on to the next, whose cells are
    // larger.
    static constexpr int64_t Celdas_Por_Item = 64;

    Celdas_Niveles() = default;
    // Boxes 0..n-1, about `por_celda` to a cell where they lie. A box that is not finite is
    // visited by every query.
    Celdas_Niveles(std::span<const Caja> cajas, double por_celda);
    // Segments 0..n-1 (box k is segment k's), each filed in the cells it crosses rather than in
    // every cell of its box: a long segment across the axes takes a few of its box's many cells.
    Celdas_Niveles(std::span<const Segmento> segmentos, double por_celda);
    // Boxes whose lists hold their ids (all finite), built by `hilos` parts.
    static Celdas_Niveles De_Ids(std::span<const Caja_Id> cajas, double por_celda, size_t hilos,
                                 const Reparte_Partes& reparte);
    // The triangles 0..n-1 of points (x, y), their corners t1[k], t2[k], t3[k] (0 in all three: no
    // triangle), each filed in the cells its shape meets, by `hilos` parts; a triangle with a
    // corner that is no finite point is left out.
    static Celdas_Niveles De_Triangulos(std::span<const double> x, std::span<const double> y, std::span<const int32_t> t1,
                                        std::span<const int32_t> t2, std::span<const int32_t> t3, double por_celda,
                                        size_t hilos);
    // The edges 0..n-1 joining points a[k] and b[k], each filed in the cells it crosses; an edge
    // with an end that is no finite point is left out.
    static Celdas_Niveles De_Aristas(std::span<const double> x, std::span<const double> y, std::span<const int32_t> a,
                                     std::span<const int32_t> b, double por_celda);

    // Calls f(first, last, cajas) for the lists of the cells that a query box meets (a list for
    // the cells of a column it meets, each cell's ascending): the items first..last-1, and, where
    // the list's cells are large (its items are large, or few and out of the way), their boxes
    // beside them, to be tested first (cajas[i] is the box of first[i]; otherwise null). An item
    // over several cells is handed out once for each; the items not finite of a build of boxes are
    // not among them (see Visita).
    template <class F>
    void Listas(double x0, double y0, double x1, double y1, F&& f) const {
        if (!nodos_.empty()) listas<false>(0, x0, y0, x1, y1, f);
    }
    // The same, a cell at a time: each list ascending.
    template <class F>
    void Listas_Por_Celda(double x0, double y0, double x1, double y1, F&& f) const {
        if (!nodos_.empty()) listas<true>(0, x0, y0, x1, y1, f);
    }
    // Calls f(k) for each item k listed in a cell that the query box meets (an item over several
    // cells once for each) whose box, where kept, meets the query, and for each box not finite:
    // a superset of the items meeting the query, in no set order.
    template <class F>
    void Visita(double x0, double y0, double x1, double y1, F&& f) const {
        Listas(x0, y0, x1, y1, [&](const int32_t* a, const int32_t* b, const Caja* c) {
            if (!c) {
                for (; a != b; ++a) f(*a);
                return;
            }
            for (; a != b; ++a, ++c)
                if (!(c->x0 > x1 || c->x1 < x0 || c->y0 > y1 || c->y1 < y0)) f(*a);
        });
        for (const int32_t k : siempre_) f(k);
    }
    // The lists of the cells the segment P1-P2 touches, each cell widened by `margen`, as Listas.
    template <class F>
    void Listas_Segmento(double x1, double y1, double x2, double y2, double margen, F&& f) const {
        if (!nodos_.empty() && std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
            listas_segmento(0, x1, y1, x2, y2, margen, f);
    }
    // The lists of the cells that hold the place (x, y), as Listas.
    template <class F>
    void Listas_Punto(double x, double y, F&& f) const {
        if (!nodos_.empty()) listas<true>(0, x, y, x, y, f);
    }
    // The cells a query box, or a segment, visits (an index's cost, for tests and benchmarks).
    size_t Celdas_Visitadas(double x0, double y0, double x1, double y1) const;
    size_t Celdas_Segmento(double x1, double y1, double x2, double y2, double margen) const;

    // The grids (levels) in all, at every depth.
    size_t Niveles() const { return niveles_.size(); }
    // The items filed beyond the first level of the whole set (too large for its cells, or far
    // from the bulk of the items), each counted once.
    size_t Apartados() const;
    // The first level's grid (the cells of the bulk of the items), null without items.
    const Reja_Celdas* Base() const { return niveles_.empty() ? nullptr : &niveles_[nodos_[0].nivel0]; }
    // The values every list holds, in one run, to be renumbered in place.
    std::span<int32_t> Valores() { return valores_; }
    // Whether each list's values stand in ascending order (the items were given so, and any
    // renumbering kept it).
    bool Ascendentes() const { return ascendentes_; }
    void Ascendentes(bool a) { ascendentes_ = a; }
    size_t Memoria() const {
        return niveles_.size() * sizeof(Nivel) + nodos_.size() * sizeof(Nodo) + ini_.size() * sizeof(uint32_t) +
               valores_.size() * sizeof(int32_t) + cajas_.size() * sizeof(Caja) + hijos_.size() * sizeof(Hijo) +
               siempre_.size() * sizeof(int32_t);
    }
    bool operator==(const Celdas_Niveles&) const = default;

    // The grids, for the build.
    struct Nivel : Reja_Celdas {
        uint32_t celdas = 0;               // its cells' first entries from ini_[celdas], column by column
        uint32_t hijo0 = 0, hijo1 = 0;     // its split cells in hijos_, by cell
        size_t caja0 = SIZE_MAX;           // the boxes of its entries from cajas_[caja0], or none
        size_t entrada0 = 0;               // its first entry in valores_
        uint32_t items = 0;                // items filed in it
        double solape = 0;                 // how far beyond its split cells their items reach
        bool operator==(const Nivel&) const = default;
    };
    struct Nodo {
        uint32_t nivel0 = 0, nivel1 = 0;   // its levels, from the bulk of its items on
        bool operator==(const Nodo&) const = default;
    };
    struct Hijo {
        uint32_t celda, nodo;
        bool operator==(const Hijo&) const = default;
    };

private:
    friend struct Celdas_Construccion;
    // The list of the items of column c's rows r0..r1 of a level.
    template <class F>
    void lista(const Nivel& v, int32_t c, int32_t r0, int32_t r1, F& f) const {
        const size_t p = size_t(v.celdas) + size_t(c) * size_t(v.ny);
        const uint32_t a = ini_[p + size_t(r0)], b = ini_[p + size_t(r1) + 1];
        if (a < b) f(valores_.data() + a, valores_.data() + b, v.caja0 == SIZE_MAX ? nullptr : cajas_.data() + (v.caja0 + (a - v.entrada0)));
    }
    // The nodes of the split cells among column c's rows r0..r1 of a level: nodo(node).
    template <class N>
    void hijos(const Nivel& v, int32_t c, int32_t r0, int32_t r1, N&& nodo) const {
        const uint32_t k0 = uint32_t(c) * uint32_t(v.ny) + uint32_t(r0), k1 = k0 + uint32_t(r1 - r0);
        auto h = std::lower_bound(hijos_.begin() + v.hijo0, hijos_.begin() + v.hijo1, k0,
                                  [](const Hijo& x, uint32_t k) { return x.celda < k; });
        for (; h != hijos_.begin() + v.hijo1 && h->celda <= k1; ++h) nodo(h->nodo);
    }
    template <bool Por_Celda, class F>
    void listas(uint32_t nodo, double x0, double y0, double x1, double y1, F& f) const {
        const Nodo& n = nodos_[nodo];
        for (uint32_t l = n.nivel0; l < n.nivel1; ++l) {
            const Nivel& v = niveles_[l];
            const double s = v.solape;
            if (!v.marco.Toca(x0 - s, y0 - s, x1 + s, y1 + s)) continue;
            if (v.marco.Toca(x0, y0, x1, y1)) {
                const int32_t c0 = v.col(x0), c1 = v.col(x1), r0 = v.fil(y0), r1 = v.fil(y1);
                for (int32_t c = c0; c <= c1; ++c)
                    if constexpr (Por_Celda)
                        for (int32_t r = r0; r <= r1; ++r) lista(v, c, r, r, f);
                    else
                        lista(v, c, r0, r1, f);
            }
            if (v.hijo0 == v.hijo1) continue;
            const int32_t c0 = v.col(x0 - s), c1 = v.col(x1 + s), r0 = v.fil(y0 - s), r1 = v.fil(y1 + s);
            for (int32_t c = c0; c <= c1; ++c) hijos(v, c, r0, r1, [&](uint32_t h) { listas<Por_Celda>(h, x0, y0, x1, y1, f); });
        }
    }
    // The part of P1-P2 within a level's items (widened by the margin), column by column:
    // visita(column, first row, last row).
    template <class F>
    static void recorre_segmento(const Nivel& v, double x1, double y1, double x2, double y2, double margen, F&& visita) {
        double t0 = 0, t1 = 1;
        const double dx = x2 - x1, dy = y2 - y1;
        const auto recorta = [&](double p, double q) {
            if (p == 0) return q >= 0;
            const double r = q / p;
            if (p < 0) {
                if (r > t1) return false;
                t0 = std::max(t0, r);
            } else {
                if (r < t0) return false;
                t1 = std::min(t1, r);
            }
            return true;
        };
        const Marco& m = v.marco;
        if (!recorta(-dx, x1 - (m.x0 - margen)) || !recorta(dx, m.x1 + margen - x1) || !recorta(-dy, y1 - (m.y0 - margen)) ||
            !recorta(dy, m.y1 + margen - y1))
            return;
        const double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
        const double xa = std::min(ax, bx), xb = std::max(ax, bx);
        const int32_t c0 = v.col(xa - margen), c1 = v.col(xb + margen);
        for (int32_t c = c0; c <= c1; ++c) {
            // The stretch of the segment over this column (widened by the margin; the first and
            // last columns reach beyond the grid), and its rows.
            const double u0 = c == c0 ? xa : std::max(xa, v.ox + c * v.lado - margen);
            const double u1 = c == c1 ? xb : std::min(xb, v.ox + (c + 1) * v.lado + margen);
            double ya = std::min(ay, by), yb = std::max(ay, by);
            if (bx != ax) {
                const double pa = ay + (u0 - ax) * (by - ay) / (bx - ax), pb = ay + (u1 - ax) * (by - ay) / (bx - ax);
                ya = std::min(pa, pb), yb = std::max(pa, pb);
            }
            visita(c, v.fil(ya - margen), v.fil(yb + margen));
        }
    }
    template <class F>
    void listas_segmento(uint32_t nodo, double x1, double y1, double x2, double y2, double margen, F& f) const {
        const Nodo& n = nodos_[nodo];
        for (uint32_t l = n.nivel0; l < n.nivel1; ++l) {
            const Nivel& v = niveles_[l];
            recorre_segmento(v, x1, y1, x2, y2, margen, [&](int32_t c, int32_t r0, int32_t r1) { lista(v, c, r0, r1, f); });
            if (v.hijo0 != v.hijo1)
                recorre_segmento(v, x1, y1, x2, y2, margen + v.solape, [&](int32_t c, int32_t r0, int32_t r1) {
                    hijos(v, c, r0, r1, [&](uint32_t h) { listas_segmento(h, x1, y1, x2, y2, margen, f); });
                });
        }
    }

    std::vector<Nivel> niveles_;
    std::vector<Nodo> nodos_;                  // node 0 holds every item; the others, split cells'
    Vector_Sin_Ceros<uint32_t> ini_;           // the cells' first entries (one past the last, last)
    Vector_Sin_Ceros<int32_t> valores_;        // the cells' lists
    Vector_Sin_Ceros<Caja> cajas_;             // boxes beside the entries of the levels that keep them
    std::vector<Hijo> hijos_;
    std::vector<int32_t> siempre_;             // not finite
    bool ascendentes_ = true;
};

} // namespace qlm
