// Grids that neither a few far places nor an uneven layout crowd. A grid covers the extent of its
// boxes with cells fitted to where they lie (celdas_adaptadas.h); what is too large for its cells
// is filed again in a grid of its own, down to a few levels. The frame of the bulk of a set of
// places (Marco_Del_Grueso) tells a view which places lie far from the rest.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "kernels/celdas_adaptadas.h"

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

// Square cells of side `lado` from (ox, oy), nx across and ny up, over a frame; a coordinate
// beyond them falls in the first or last.
struct Reja_Celdas {
    Marco marco{0, 0, 0, 0};
    double ox = 0, oy = 0, lado = 1;
    int32_t nx = 1, ny = 1;
    // Clamped first, the quotient is not below 0, where dropping its fraction rounds it down.
    int32_t col(double x) const { return int32_t(std::clamp((x - ox) / lado, 0.0, double(nx - 1))); }
    int32_t fil(double y) const { return int32_t(std::clamp((y - oy) / lado, 0.0, double(ny - 1))); }
    bool operator==(const Reja_Celdas&) const = default;
};

// Boxes 0..n-1 filed in cells by levels; a query visits the boxes of the cells it meets.
class Celdas_Niveles {
public:
    struct Caja {
        double x0, y0, x1, y1;
    };
    Celdas_Niveles() = default;
    // About `por_celda` boxes a cell, and cells no smaller than the boxes' mean size (their longer
    // side) within each level. A box that is not finite is visited by every query.
    Celdas_Niveles(std::span<const Caja> cajas, double por_celda) { construye(cajas, por_celda, {}); }
    // Segments (a-b), each filed in the cells it crosses rather than in every cell of its box: a
    // long segment across the axes takes a few of its box's many cells. Box k is segment k's.
    struct Segmento {
        double ax, ay, bx, by;
    };
    Celdas_Niveles(std::span<const Segmento> segmentos, double por_celda);

    // Calls f(k) for each box k filed in a cell that the query box meets (a box over several cells
    // once for each), and for the boxes left out of the cells that meet the query or are not
    // finite: a superset of the boxes meeting the query, in no set order.
    template <class F>
    void Visita(double x0, double y0, double x1, double y1, F&& f) const {
        for (const Nivel& n : niveles_) {
            if (!n.marco.Toca(x0, y0, x1, y1)) continue;
            const int32_t c0 = n.col(x0), c1 = n.col(x1), f0 = n.fil(y0), f1 = n.fil(y1);
            // The cells of the levels of large boxes are large too: their boxes are tested first.
            const auto celdas = [&](size_t a, size_t b) {
                if (n.cajas.empty()) {
                    for (int32_t k = n.ini[a]; k < n.ini[b]; ++k) f(n.lista[size_t(k)]);
                    return;
                }
                for (int32_t k = n.ini[a]; k < n.ini[b]; ++k)
                    if (const Caja& c = n.cajas[size_t(k)]; !(c.x0 > x1 || c.x1 < x0 || c.y0 > y1 || c.y1 < y0)) f(n.lista[size_t(k)]);
            };
            n.num.Tramos(uint32_t(f0), uint32_t(f1), uint32_t(c0), uint32_t(c1), celdas);
        }
        for (const Suelta& s : sueltas_)
            if (!(s.caja.x0 > x1 || s.caja.x1 < x0 || s.caja.y0 > y1 || s.caja.y1 < y0)) f(s.k);
        for (const int32_t k : siempre_) f(k);
    }
    // The cells that query visits, at every level (an index's cost, for tests and benchmarks).
    size_t Celdas_Visitadas(double x0, double y0, double x1, double y1) const;
    size_t Niveles() const { return niveles_.size(); }

private:
    // `baja`, when given, marks the boxes that are segments from their top left to their bottom
    // right corner; the others (all, when it is not given, but then they are boxes) run from the
    // bottom left to the top right.
    void construye(std::span<const Caja> cajas, double por_celda, std::span<const uint8_t> baja, bool segmentos = false);
    struct Nivel : Reja_Celdas {
        Numeracion_Celdas num;           // row by row; only the cells that hold boxes where sparse
        std::vector<int32_t> ini, lista; // the boxes of a row's cells lie together, cell by cell
        std::vector<Caja> cajas;         // beside lista, below the first level
    };
    struct Suelta {
        int32_t k;
        Caja caja;
    };
    std::vector<Nivel> niveles_;
    std::vector<Suelta> sueltas_;          // too large for the cells of the last level
    std::vector<int32_t> siempre_;         // not finite
};

} // namespace qlm
