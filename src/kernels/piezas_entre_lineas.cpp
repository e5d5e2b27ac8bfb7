#include "kernels/piezas_entre_lineas.h"

#include "kernels/predicados_reales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qlm {

namespace {

// Where a piece goes on past an offset through a gap between the lines no higher than this, it
// parts there into two pieces, each closing with the vertical across the gap, which changes no
// area: a line stripped along the other, or a slope cast onto a ground that runs along it, comes
// back within the rounding of the work that made it (1e-9 or less) without touching, and one ring
// would run along the stretch and back over it. The sliver between two such offsets is a piece of
// its own, less than 1 cm high. Nothing else goes by distance: the lines meet where they cross or
// touch, and a vertex any distance off the other line is off it.
constexpr double Cuello = 1e-7;

// The height of the segment a-b (either way) at offset x inside its span, kept within its ends.
double en_x(double xa, double ya, double xb, double yb, double x) {
    if (xb < xa) std::swap(xa, xb), std::swap(ya, yb);
    const double y = ya + (yb - ya) * ((x - xa) / (xb - xa));
    return std::clamp(y, std::min(ya, yb), std::max(ya, yb));
}

// Where segment q1-q2 crosses p1-p2, both not vertical or one of them vertical, built the same
// way whichever end each segment is given from: on a vertical one, the other's height at its
// offset; else the crossing of the two lines, kept within the box both segments span.
void cruce_propio(double qx1, double qy1, double qx2, double qy2, double px1, double py1, double px2, double py2, double& x,
                  double& y) {
    if (qx1 == qx2) {
        x = qx1;
        y = en_x(px1, py1, px2, py2, x);
        return;
    }
    if (px1 == px2) {
        x = px1;
        y = en_x(qx1, qy1, qx2, qy2, x);
        return;
    }
    if (qx2 < qx1) std::swap(qx1, qx2), std::swap(qy1, qy2);
    if (px2 < px1) std::swap(px1, px2), std::swap(py1, py2);
    const double ux = qx2 - qx1, uy = qy2 - qy1, vx = px2 - px1, vy = py2 - py1;
    const double t = ((px1 - qx1) * vy - (py1 - qy1) * vx) / (ux * vy - uy * vx);
    x = std::clamp(qx1 + t * ux, std::max(qx1, px1), std::min(qx2, px2));
    y = std::clamp(qy1 + t * uy, std::max(std::min(qy1, qy2), std::min(py1, py2)), std::min(std::max(qy1, qy2), std::max(py1, py2)));
}

// One line prepared for the sweep: X made not decreasing, and its runs of vertices at one offset
// (a single vertex, or a vertical step), each with the vertex it arrives by and the one it leaves
// by, and its path between them without the spikes of no width: the vertices that keep moving
// from the first's height towards the last's.
struct Linea {
    std::vector<double> x, y;
    struct Tramo {
        double x;
        int32_t entrada, salida, c0, c1;   // camino[c0, c1): the path
    };
    std::vector<Tramo> tramos;
    std::vector<int32_t> camino;

    Linea(std::span<const double> X, std::span<const double> Y) {
        const size_t n = std::min(X.size(), Y.size());
        x.assign(X.begin(), X.begin() + ptrdiff_t(n));
        y.assign(Y.begin(), Y.begin() + ptrdiff_t(n));
        for (size_t k = 1; k < n; ++k) x[k] = std::max(x[k], x[k - 1]);
        camino.reserve(n);
        tramos.reserve(n);
        for (int32_t i = 0; i < int32_t(n);) {
            int32_t j = i;
            while (j + 1 < int32_t(n) && x[size_t(j + 1)] == x[size_t(i)]) ++j;
            Tramo t{x[size_t(i)], i, j, int32_t(camino.size()), 0};
            camino.push_back(i);
            const double fin = y[size_t(j)];
            for (int32_t k = i + 1; k < j; ++k) {
                const double a = y[size_t(camino.back())], v = y[size_t(k)];
                if ((a < v && v < fin) || (fin < v && v < a)) camino.push_back(k);
            }
            if (j != i && fin != y[size_t(camino.back())]) camino.push_back(j);
            t.c1 = int32_t(camino.size());
            tramos.push_back(t);
            i = j + 1;
        }
    }
};

// How a line stands at an offset of the sweep: with a run of vertices there (tramo), or passing
// over it on the segment k1-k2.
struct Estado {
    bool pasa = false;
    int32_t tramo = 0, k1 = 0, k2 = 0;
};

// A height at an offset of the sweep: a vertex of line l, or where its segment k-k2 passes.
struct Nivel {
    int l = 0;
    bool pasa = false;
    int32_t k = 0, k2 = 0;
};

struct Columna {
    double x;
    Estado e[2];
};

struct En_Curso {
    int signo = 0;
    std::vector<Esquina_Pieza> cadena[2];
};

class Barrido {
public:
    Barrido(const Linea& a, const Linea& b) : L{&a, &b} {}

    std::vector<Pieza_Lineas> piezas() {
        columnas();
        const int C = int(cols_.size());
        for (int c = 0; c + 1 < C; ++c) {
            const int s0 = compara(sale(0, c), sale(1, c)), s1 = compara(entra(0, c + 1), entra(1, c + 1));
            const int primero = s0 != 0 ? s0 : s1;
            if (c == 0) {
                if (primero != 0) abre_inicio(primero);
            } else if (abierta_ && primero == p_.signo && conecta(c)) {
                if (cuello(c)) {
                    divide(c);
                } else {
                    for (int l : {0, 1}) paredes(l, c);
                }
            } else {
                if (abierta_) cierra_en(c);
                if (primero != 0) abre_en(c, primero);
            }
            if (s0 * s1 < 0) {
                const Esquina_Pieza P = cruce(c);
                for (auto& cadena : p_.cadena) cadena.push_back(P);
                emite();
                p_ = En_Curso{s1, {{P}, {P}}};
                abierta_ = true;
            }
        }
        if (abierta_) cierra_final(C - 1);
        return std::move(r_);
    }

private:
    const Linea* L[2];
    std::vector<Columna> cols_;
    std::vector<Pieza_Lineas> r_;
    En_Curso p_;
    bool abierta_ = false;

    // The offsets of the vertices of either line over the stretch both cover.
    void columnas() {
        const Linea &a = *L[0], &b = *L[1];
        if (a.tramos.empty() || b.tramos.empty()) return;
        const double xa = std::max(a.x.front(), b.x.front()), xb = std::min(a.x.back(), b.x.back());
        if (!(xa < xb)) return;
        cols_.reserve(a.tramos.size() + b.tramos.size());
        size_t i[2] = {0, 0};
        for (int l : {0, 1})
            while (L[l]->tramos[i[l]].x < xa) ++i[l];
        for (;;) {
            const double x = std::min(L[0]->tramos[i[0]].x, L[1]->tramos[i[1]].x);
            Columna c{x, {}};
            for (int l : {0, 1}) {
                const auto& t = L[l]->tramos;
                if (t[i[l]].x == x) {
                    c.e[l].tramo = int32_t(i[l]);
                    if (x < xb) ++i[l];
                } else {
                    c.e[l] = {true, 0, t[i[l] - 1].salida, t[i[l]].entrada};
                }
            }
            cols_.push_back(c);
            if (x == xb) break;
        }
    }

    Nivel entra(int l, int c) const {
        const Estado& e = cols_[size_t(c)].e[l];
        return e.pasa ? Nivel{l, true, e.k1, e.k2} : Nivel{l, false, L[l]->tramos[size_t(e.tramo)].entrada, 0};
    }
    Nivel sale(int l, int c) const {
        const Estado& e = cols_[size_t(c)].e[l];
        return e.pasa ? Nivel{l, true, e.k1, e.k2} : Nivel{l, false, L[l]->tramos[size_t(e.tramo)].salida, 0};
    }

    // The sign of the height of a less that of b, at one offset.
    int compara(const Nivel& a, const Nivel& b) const {
        if (!a.pasa && !b.pasa) {
            const double ya = L[a.l]->y[size_t(a.k)], yb = L[b.l]->y[size_t(b.k)];
            return (ya > yb) - (ya < yb);
        }
        if (!a.pasa) return lado(b, a);
        if (!b.pasa) return -lado(a, b);
        return 0;   // the same segment: at an offset of the sweep one line at least has a vertex
    }
    // +1 when vertex v lies above the segment s passes on, -1 below, 0 on it.
    int lado(const Nivel& s, const Nivel& v) const {
        const Linea &S = *L[s.l], &V = *L[v.l];
        return Orienta(S.x[size_t(s.k)], S.y[size_t(s.k)], S.x[size_t(s.k2)], S.y[size_t(s.k2)], V.x[size_t(v.k)],
                              V.y[size_t(v.k)]);
    }

    Esquina_Pieza vertice(int l, int32_t k) const {
        return {l == 0 ? Esquina_Pieza::Origen::Primera : Esquina_Pieza::Origen::Segunda, k, L[l]->x[size_t(k)], L[l]->y[size_t(k)]};
    }
    // The point of line l at offset c at height n (its own vertex, or the new point it passes by).
    Esquina_Pieza propio(const Nivel& n, int c) const {
        if (!n.pasa) return vertice(n.l, n.k);
        const Linea& S = *L[n.l];
        const double x = cols_[size_t(c)].x;
        return {Esquina_Pieza::Origen::Nueva, -1, x, en_x(S.x[size_t(n.k)], S.y[size_t(n.k)], S.x[size_t(n.k2)], S.y[size_t(n.k2)], x)};
    }
    // Where the two lines meet at offset c at height n: a vertex of the first line there, else one
    // of the second, else the crossing of the line passing at that height with the other's step.
    Esquina_Pieza encuentro(const Nivel& n, int c) const {
        for (int l : {0, 1}) {
            const Estado& e = cols_[size_t(c)].e[l];
            if (e.pasa) continue;
            const Linea::Tramo& t = L[l]->tramos[size_t(e.tramo)];
            for (int32_t i = t.c0; i < t.c1; ++i) {
                const int32_t k = L[l]->camino[size_t(i)];
                if (compara(Nivel{l, false, k, 0}, n) == 0) return vertice(l, k);
            }
        }
        return propio(n, c);
    }

    // Whether the piece open left of offset c goes on right of it: the heights between the lines
    // on both sides overlap (the steps of both lines there leave a gap between them).
    bool conecta(int c) const {
        for (const Nivel& a : {entra(0, c), sale(0, c)})
            for (const Nivel& b : {entra(1, c), sale(1, c)})
                if (compara(a, b) * p_.signo <= 0) return false;
        return true;
    }

    // Where the piece goes on through offset c, the height of the gap between the lines there:
    // from the highest height of the line below to the lowest of the line above.
    double abertura(int c) const {
        const int u = arriba(p_.signo), o = 1 - u;
        const double a = std::min(propio(entra(u, c), c).y, propio(sale(u, c), c).y);
        const double b = std::max(propio(entra(o, c), c).y, propio(sale(o, c), c).y);
        return a - b;
    }
    bool cuello(int c) const { return abertura(c) <= Cuello; }

    // The piece parts at offset c, each side closing with the vertical across the gap, which
    // changes no area: the line above down to its lowest height there, the line below up to its
    // highest.
    void divide(int c) {
        const int u = arriba(p_.signo), o = 1 - u;
        const Nivel bu = menor(entra(u, c), sale(u, c));
        const Nivel ao = mayor(entra(o, c), sale(o, c));
        const Esquina_Pieza pu = propio(bu, c), po = propio(ao, c);
        parte(u, c, bu, entra(u, c), p_.cadena[u]);
        parte(o, c, ao, entra(o, c), p_.cadena[o]);
        p_.cadena[u].push_back(pu);
        p_.cadena[o].push_back(po);
        const int s = p_.signo;
        emite();
        p_ = En_Curso{s, {}};
        p_.cadena[u].push_back(pu);
        p_.cadena[o].push_back(po);
        parte(u, c, bu, sale(u, c), p_.cadena[u]);
        parte(o, c, ao, sale(o, c), p_.cadena[o]);
        abierta_ = true;
    }

    // The whole step of line l at offset c onto its chain.
    void paredes(int l, int c) {
        const Estado& e = cols_[size_t(c)].e[l];
        if (e.pasa) return;
        const Linea::Tramo& t = L[l]->tramos[size_t(e.tramo)];
        for (int32_t i = t.c0; i < t.c1; ++i) p_.cadena[l].push_back(vertice(l, L[l]->camino[size_t(i)]));
    }
    // The vertices of the step of line l at offset c on the side of height h that `lado` lies on
    // (the part of the step before the line reaches h, or after it leaves it).
    void parte(int l, int c, const Nivel& h, const Nivel& lado, std::vector<Esquina_Pieza>& cadena) const {
        const Estado& e = cols_[size_t(c)].e[l];
        if (e.pasa) return;
        const int s = compara(lado, h);
        if (s == 0) return;
        const Linea::Tramo& t = L[l]->tramos[size_t(e.tramo)];
        for (int32_t i = t.c0; i < t.c1; ++i) {
            const int32_t k = L[l]->camino[size_t(i)];
            if (compara(Nivel{l, false, k, 0}, h) == s) cadena.push_back(vertice(l, k));
        }
    }

    // The line above in a piece of sign s (0 the first line), and the lower of two heights of
    // one line at one offset.
    static int arriba(int s) { return s > 0 ? 0 : 1; }
    Nivel menor(const Nivel& a, const Nivel& b) const { return compara(a, b) <= 0 ? a : b; }
    Nivel mayor(const Nivel& a, const Nivel& b) const { return compara(a, b) >= 0 ? a : b; }

    // A piece of sign s from offset c where the lines part: at the height where the step of the
    // line above, coming down from where it leaves, meets the line below.
    void abre_en(int c, int s) {
        const int u = arriba(s), o = 1 - u;
        const Nivel m = menor(entra(u, c), sale(u, c)), lo = sale(o, c);
        const Nivel h = compara(lo, m) >= 0 ? lo : m;
        const Esquina_Pieza P = encuentro(h, c);
        p_ = En_Curso{s, {{P}, {P}}};
        parte(u, c, h, sale(u, c), p_.cadena[u]);
        parte(o, c, h, sale(o, c), p_.cadena[o]);
        abierta_ = true;
    }
    // The piece ends at offset c where the lines meet: the mirror of the above.
    void cierra_en(int c) {
        const int u = arriba(p_.signo), o = 1 - u;
        const Nivel m = menor(entra(u, c), sale(u, c)), lo = entra(o, c);
        const Nivel h = compara(lo, m) >= 0 ? lo : m;
        const Esquina_Pieza P = encuentro(h, c);
        parte(u, c, h, entra(u, c), p_.cadena[u]);
        parte(o, c, h, entra(o, c), p_.cadena[o]);
        for (auto& cadena : p_.cadena) cadena.push_back(P);
        emite();
    }
    // The ends of the stretch both lines cover: each line's point there, one point where they
    // meet.
    std::pair<Esquina_Pieza, Esquina_Pieza> extremo(const Nivel& a, const Nivel& b, int c) const {
        if (compara(a, b) != 0) return {propio(a, c), propio(b, c)};
        const Esquina_Pieza P = encuentro(a, c);
        return {P, P};
    }
    void abre_inicio(int s) {
        const auto [pa, pb] = extremo(sale(0, 0), sale(1, 0), 0);
        p_ = En_Curso{s, {{pa}, {pb}}};
        abierta_ = true;
    }
    void cierra_final(int c) {
        const auto [pa, pb] = extremo(entra(0, c), entra(1, c), c);
        p_.cadena[0].push_back(pa);
        p_.cadena[1].push_back(pb);
        emite();
    }

    // Where the lines cross between offsets c and c + 1.
    Esquina_Pieza cruce(int c) const {
        const Linea &a = *L[0], &b = *L[1];
        const auto extremos = [&](int l) {
            const Estado &e0 = cols_[size_t(c)].e[l], &e1 = cols_[size_t(c + 1)].e[l];
            return std::pair{e0.pasa ? e0.k1 : L[l]->tramos[size_t(e0.tramo)].salida, e1.pasa ? e1.k2 : L[l]->tramos[size_t(e1.tramo)].entrada};
        };
        const auto [p1, p2] = extremos(0);
        const auto [q1, q2] = extremos(1);
        Esquina_Pieza P;
        cruce_propio(b.x[size_t(q1)], b.y[size_t(q1)], b.x[size_t(q2)], b.y[size_t(q2)], a.x[size_t(p1)], a.y[size_t(p1)],
                     a.x[size_t(p2)], a.y[size_t(p2)], P.x, P.y);
        return P;
    }

    // The ring of the piece: the first line's chain, then the second's back, a corner that
    // stands where the one before it stands (a new point that rounds onto a vertex) left out.
    void emite() {
        Pieza_Lineas p;
        p.signo = p_.signo;
        const auto& g = p_.cadena[0];
        const auto& d = p_.cadena[1];
        const auto pon = [&](const Esquina_Pieza& e) {
            if (!p.anillo.empty()) {
                Esquina_Pieza& u = p.anillo.back();
                if (u.x == e.x && u.y == e.y) {
                    if (u.origen == Esquina_Pieza::Origen::Nueva) u = e;
                    return;
                }
            }
            p.anillo.push_back(e);
        };
        for (const Esquina_Pieza& e : g) pon(e);
        p.fin_primera = int32_t(p.anillo.size()) - 1;
        for (size_t i = d.size(); i-- > 0;) pon(d[i]);
        while (p.anillo.size() > 1 && p.anillo.back().x == p.anillo.front().x && p.anillo.back().y == p.anillo.front().y) {
            if (p.anillo.front().origen == Esquina_Pieza::Origen::Nueva) p.anillo.front() = p.anillo.back();
            p.anillo.pop_back();
        }
        p.fin_primera = std::min(p.fin_primera, int32_t(p.anillo.size()) - 1);
        r_.push_back(std::move(p));
        abierta_ = false;
    }
};

} // namespace

std::vector<Pieza_Lineas> Piezas_Entre_Lineas(std::span<const double> x1, std::span<const double> y1,
                                              std::span<const double> x2, std::span<const double> y2) {
    for (const auto& v : {x1, y1, x2, y2})
        if (!std::all_of(v.begin(), v.end(), [](double z) { return std::isfinite(z); })) return {};
    const Linea a(x1, y1), b(x2, y2);
    return Barrido(a, b).piezas();
}

Encuentro_Segmentos Encuentro_Exacto(double qx1, double qy1, double qx2, double qy2, double px1, double py1, double px2,
                                     double py2) {
    Encuentro_Segmentos r;
    const auto dentro = [](double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); };
    if (std::max(qx1, qx2) < std::min(px1, px2) || std::max(px1, px2) < std::min(qx1, qx2) ||
        std::max(qy1, qy2) < std::min(py1, py2) || std::max(py1, py2) < std::min(qy1, qy2))
        return r;
    const int o1 = Orienta(qx1, qy1, qx2, qy2, px1, py1), o2 = Orienta(qx1, qy1, qx2, qy2, px2, py2);
    if (o1 == o2 && o1 != 0) return r;
    const int o3 = Orienta(px1, py1, px2, py2, qx1, qy1), o4 = Orienta(px1, py1, px2, py2, qx2, qy2);
    if (o3 == o4 && o3 != 0) return r;
    const auto pon = [&](double x, double y) {
        if (r.n > 0 && r.x[r.n - 1] == x && r.y[r.n - 1] == y) return;
        r.x[r.n] = x, r.y[r.n] = y, ++r.n;
    };
    if (o1 == 0 && o2 == 0) {
        // On one line: the vertices of either inside the other's box bound the stretch they share,
        // taken in the order of p1-p2.
        std::array<std::pair<double, double>, 4> v{{{px1, py1}, {px2, py2}, {qx1, qy1}, {qx2, qy2}}};
        const auto en_ambos = [&](const std::pair<double, double>& p) {
            return dentro(p.first, px1, px2) && dentro(p.second, py1, py2) && dentro(p.first, qx1, qx2) && dentro(p.second, qy1, qy2);
        };
        const double dx = px2 - px1, dy = py2 - py1;
        const auto avance = [&](const std::pair<double, double>& p) { return (p.first - px1) * dx + (p.second - py1) * dy; };
        const std::pair<double, double>* a = nullptr;
        const std::pair<double, double>* b = nullptr;
        for (const auto& p : v) {
            if (!en_ambos(p)) continue;
            if (!a || avance(p) < avance(*a)) a = &p;
            if (!b || avance(p) > avance(*b)) b = &p;
        }
        if (a) pon(a->first, a->second), pon(b->first, b->second);
        return r;
    }
    if (o1 == 0) {
        pon(px1, py1);
    } else if (o2 == 0) {
        pon(px2, py2);
    } else if (o3 == 0) {
        pon(qx1, qy1);
    } else if (o4 == 0) {
        pon(qx2, qy2);
    } else {
        double x = 0, y = 0;
        cruce_propio(qx1, qy1, qx2, qy2, px1, py1, px2, py2, x, y);
        pon(x, y);
    }
    return r;
}

} // namespace qlm
