// The triad search of the model from polyline sides (see mdt_de_polilineas.h): each line's
// neighbours come from the lines at its two ends, and the closing line from a table of point
// pairs, so the search visits in the order of a scan over all pairs and triples without doing it.
#pragma once

#include "kernels/celdas_niveles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qlm {

// A triangle found, its corners as point indices.
struct Triangulo_Lineas {
    int32_t A, B, C;
};

namespace detalle_lineas {

inline int64_t par(int32_t a, int32_t b) { return (int64_t(std::min(a, b)) << 32) | uint32_t(std::max(a, b)); }

// The ends of the lines in cells, for the emptiness test.
struct Extremos {
    std::vector<int32_t> p;                // the points, each once
    Celdas_Niveles celdas;                 // point k of p in its cell

    Extremos(const std::vector<int32_t>& a, const std::vector<int32_t>& b, const std::vector<double>& X,
             const std::vector<double>& Y) {
        p.reserve(a.size() * 2);
        p.insert(p.end(), a.begin(), a.end());
        p.insert(p.end(), b.begin(), b.end());
        std::sort(p.begin(), p.end());
        p.erase(std::unique(p.begin(), p.end()), p.end());
        std::vector<Celdas_Niveles::Caja> cajas;
        cajas.reserve(p.size());
        for (int32_t i : p) cajas.push_back({X[size_t(i)], Y[size_t(i)], X[size_t(i)], Y[size_t(i)]});
        // About two points a cell.
        celdas = Celdas_Niveles(cajas, 2);
    }
};

// True when no line end other than the corners lies strictly inside the triangle A, B, C, all
// taken in whole centimetres (rounded down) from A.
inline bool vacio(const Extremos& e, int32_t A, int32_t B, int32_t C, const std::vector<double>& X,
                  const std::vector<double>& Y) {
    const double x0 = X[size_t(A)], y0 = Y[size_t(A)];
    auto cm = [](double v) { return int64_t(std::floor(v * 100)); };
    const int64_t bx = cm(X[size_t(B)] - x0), by = cm(Y[size_t(B)] - y0);
    const int64_t cx = cm(X[size_t(C)] - x0), cy = cm(Y[size_t(C)] - y0);
    const int64_t xmin = std::min<int64_t>({0, bx, cx}), xmax = std::max<int64_t>({0, bx, cx});
    const int64_t ymin = std::min<int64_t>({0, by, cy}), ymax = std::max<int64_t>({0, by, cy});
    const int64_t giro = bx * cy - by * cx;
    if (giro == 0) return true;
    // The cells that can hold a point whose centimetres fall within the box (a millimetre more
    // each way for the rounding of the differences).
    if (e.p.empty()) return true;
    bool hay = false;
    e.celdas.Visita(x0 + double(xmin) / 100 - 0.001, y0 + double(ymin) / 100 - 0.001, x0 + double(xmax + 1) / 100 + 0.001,
                    y0 + double(ymax + 1) / 100 + 0.001, [&](int32_t k) {
                        const int32_t p = e.p[size_t(k)];
                        if (hay || p == A || p == B || p == C) return;
                        const int64_t px = cm(X[size_t(p)] - x0), py = cm(Y[size_t(p)] - y0);
                        if (px < xmin || px > xmax || py < ymin || py > ymax) return;
                        const int64_t s1 = bx * py - by * px, s2 = (cx - bx) * (py - by) - (cy - by) * (px - bx),
                                      s3 = -cx * (py - cy) + cy * (px - cx);
                        hay = giro > 0 ? (s1 > 0 && s2 > 0 && s3 > 0) : (s1 < 0 && s2 < 0 && s3 < 0);
                    });
    return !hay;
}

// The lines in cells by their boxes, for the lines near a triangle's side.
class Lineas_Rejilla {
public:
    Lineas_Rejilla(const std::vector<int32_t>& a, const std::vector<int32_t>& b, const std::vector<double>& X,
                   const std::vector<double>& Y) {
        const size_t n = a.size();
        visto_.assign(n, 0);
        std::vector<Celdas_Niveles::Segmento> lineas(n);
        for (size_t w = 0; w < n; ++w) lineas[w] = {X[size_t(a[w])], Y[size_t(a[w])], X[size_t(b[w])], Y[size_t(b[w])]};
        // About one line a cell, the cells no smaller than the lines; each line in the cells it
        // crosses.
        celdas_ = Celdas_Niveles(lineas, 1);
    }
    // Every line whose cells a segment's cells within `margen` of it meet (every line that comes
    // that near it among them), once each.
    template <class F>
    void Visita_Segmento(double x1, double y1, double x2, double y2, double margen, F&& f) const {
        ++marca_;
        const double a = std::min(x1, x2) - margen, b = std::min(y1, y2) - margen, c = std::max(x1, x2) + margen,
                     d = std::max(y1, y2) + margen;
        celdas_.Listas_Segmento(x1, y1, x2, y2, margen, [&](const int32_t* p, const int32_t* q, const Celdas_Niveles::Caja* k) {
            for (; p != q; ++p) {
                const int32_t w = *p;
                if (k && (k->x0 > c || k->x1 < a || k->y0 > d || k->y1 < b)) {
                    ++k;
                    continue;
                }
                if (k) ++k;
                if (visto_[size_t(w)] == marca_) continue;
                visto_[size_t(w)] = marca_;
                f(w);
            }
        });
    }

private:
    Celdas_Niveles celdas_;
    mutable std::vector<uint32_t> visto_;
    mutable uint32_t marca_ = 0;
};

// True when some line crosses a side of the triangle A, B, C properly (each one's ends strictly
// on both sides of the other), all taken in whole centimetres from A: lines that cross would
// make triangles that overlap.
inline bool cruzado(const Lineas_Rejilla& r, const std::vector<int32_t>& a, const std::vector<int32_t>& b, int32_t A,
                    int32_t B, int32_t C, const std::vector<double>& X, const std::vector<double>& Y) {
    const double x0 = X[size_t(A)], y0 = Y[size_t(A)];
    auto cm = [](double v) { return int64_t(std::floor(v * 100)); };
    struct P {
        int64_t x, y;
    };
    auto en_cm = [&](int32_t p) { return P{cm(X[size_t(p)] - x0), cm(Y[size_t(p)] - y0)}; };
    auto orienta = [](P p, P q, P s) {
        const int64_t v = (q.x - p.x) * (s.y - p.y) - (q.y - p.y) * (s.x - p.x);
        return (v > 0) - (v < 0);
    };
    const int32_t v[3] = {A, B, C};
    bool hay = false;
    for (int k = 0; k < 3 && !hay; ++k) {
        const int32_t u = v[k], w = v[(k + 1) % 3];
        const P pu = en_cm(u), pw = en_cm(w);
        const double x1 = std::min(X[size_t(u)], X[size_t(w)]), x2 = std::max(X[size_t(u)], X[size_t(w)]);
        const double y1 = std::min(Y[size_t(u)], Y[size_t(w)]), y2 = std::max(Y[size_t(u)], Y[size_t(w)]);
        // Taken in whole centimetres (rounded down), a side and a line each move less than one
        // along either axis: lines that then cross come within one of the side along both.
        r.Visita_Segmento(X[size_t(u)], Y[size_t(u)], X[size_t(w)], Y[size_t(w)], 0.011, [&](int32_t l) {
                     const int32_t la = a[size_t(l)], lb = b[size_t(l)];
                     // A line at a corner of the side, or whose box misses the side's, cannot cross it.
                     if (hay || la == u || la == w || lb == u || lb == w) return;
                     if (std::max(X[size_t(la)], X[size_t(lb)]) < x1 - 0.02 || std::min(X[size_t(la)], X[size_t(lb)]) > x2 + 0.02 ||
                         std::max(Y[size_t(la)], Y[size_t(lb)]) < y1 - 0.02 || std::min(Y[size_t(la)], Y[size_t(lb)]) > y2 + 0.02)
                         return;
                     const P pa = en_cm(la), pb = en_cm(lb);
                     hay = orienta(pu, pw, pa) * orienta(pu, pw, pb) < 0 && orienta(pa, pb, pu) * orienta(pa, pb, pw) < 0;
                 });
    }
    return hay;
}

} // namespace detalle_lineas

// The search over lines given as point pairs (a < b), in their order, no two joining the same
// points (as Lineas_Cribadas leaves them); X, Y the point coordinates (index 0 unused). For each line i, the lines j after it that share an end, in order, each with
// the line k after j that closes the triangle; j and k take part as second or third line at most
// twice each. A candidate is refused when an end of any line lies strictly inside it, or when a
// line crosses one of its sides (whole centimetres from its first corner, the far end of j). `parar(i)` is asked before every line i
// (1-based) and ends the search when it answers true, with `parado` set.
template <class F>
std::vector<Triangulo_Lineas> Triangulos_De_Lineas(const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                                                   const std::vector<double>& X, const std::vector<double>& Y,
                                                   F&& parar, bool& parado) {
    using namespace detalle_lineas;
    parado = false;
    const size_t n = a.size();
    std::vector<Triangulo_Lineas> r;
    // The lines at each point, ascending (offsets by point index).
    std::vector<int32_t> ini(X.size() + 1, 0), en_punto(2 * n);
    for (size_t w = 0; w < n; ++w) ++ini[size_t(a[w]) + 1], ++ini[size_t(b[w]) + 1];
    for (size_t k = 1; k < ini.size(); ++k) ini[k] += ini[k - 1];
    {
        std::vector<int32_t> pos(ini.begin(), ini.end() - 1);
        for (size_t w = 0; w < n; ++w) en_punto[size_t(pos[size_t(a[w])]++)] = int32_t(w), en_punto[size_t(pos[size_t(b[w])]++)] = int32_t(w);
    }
    auto lineas_en = [&](int32_t p) {
        return std::pair{en_punto.begin() + ini[size_t(p)], en_punto.begin() + ini[size_t(p) + 1]};
    };
    // The line joining two points (after the sifting there is at most one), -1 for none.
    auto linea_de = [&](int32_t u, int32_t v) {
        const auto [i0, i1] = lineas_en(u);
        for (auto it = i0; it != i1; ++it)
            if (a[size_t(*it)] == v || b[size_t(*it)] == v) return *it;
        return int32_t(-1);
    };
    const Extremos e(a, b, X, Y);
    const Lineas_Rejilla rejilla(a, b, X, Y);
    std::vector<int32_t> usos(n, 0);
    std::vector<int32_t> vecinos;
    for (size_t i = 0; i < n; ++i) {
        if (parar(int32_t(i) + 1)) {
            parado = true;
            return r;
        }
        // The lines after i sharing an end with it, in index order.
        vecinos.clear();
        for (int32_t ext : {a[i], b[i]}) {
            const auto [i0, i1] = lineas_en(ext);
            for (auto it = std::upper_bound(i0, i1, int32_t(i)); it != i1; ++it) vecinos.push_back(*it);
        }
        std::sort(vecinos.begin(), vecinos.end());
        vecinos.erase(std::unique(vecinos.begin(), vecinos.end()), vecinos.end());
        for (int32_t j : vecinos) {
            if (usos[size_t(j)] >= 2) continue;
            const int32_t ja = a[size_t(j)], jb = b[size_t(j)];
            int32_t comun = 0;
            if (ja == a[i]) comun = ja;
            if (jb == a[i]) comun = jb;
            if (ja == b[i]) comun = ja;
            if (jb == b[i]) comun = jb;
            if (comun == 0) continue;
            const int32_t lejos = comun == ja ? jb : ja;
            const int32_t otro = comun == a[i] ? b[i] : a[i];
            const int32_t k = linea_de(lejos, otro);
            if (k <= j || usos[size_t(k)] >= 2) continue;
            const Triangulo_Lineas t = comun == ja ? Triangulo_Lineas{lejos, b[i], a[i]} : Triangulo_Lineas{lejos, a[i], b[i]};
            if (!vacio(e, t.A, t.B, t.C, X, Y) || cruzado(rejilla, a, b, t.A, t.B, t.C, X, Y)) continue;
            r.push_back(t);
            ++usos[size_t(j)];
            ++usos[size_t(k)];
        }
    }
    return r;
}

} // namespace qlm
