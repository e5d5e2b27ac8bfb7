#include "road/desbroce_nucleo.h"

#include "core/geometria.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// Within this of the ground or of the ground less the depth a point counts as on it.
constexpr double Tolerancia_Banda = 1e-9;

bool es(const QString& codigo, const char* c) { return codigo == QLatin1String(c); }

// A height brought between ground height `g` and `g` less the depth.
double en_banda(double y, double g, double e) { return std::clamp(y, std::min(g, g - e), std::max(g, g - e)); }

// A height brought within the whole band at an offset where the ground spans `g` (a step).
double en_columna(double y, Cotas_Lados g, double e) {
    const double a = std::min(g.Izq, g.Dch), b = std::max(g.Izq, g.Dch);
    return std::clamp(y, std::min(a, a - e), std::max(b, b - e));
}

// The ground vertices at offset x: [first, last + 1).
std::pair<size_t, size_t> vertices_en(const Linea_Sec& t, double x) {
    const auto a = std::lower_bound(t.begin(), t.end(), x, [](const Pto_Sec& p, double v) { return p.X < v; });
    const auto b = std::upper_bound(a, t.end(), x, [](double v, const Pto_Sec& p) { return v < p.X; });
    return {size_t(a - t.begin()), size_t(b - t.begin())};
}

// Calls f(xa, xb, last) for each stretch of the offsets from a to b (a < b) between the ground's
// vertices, left to right: the ground is straight on each.
template <class F>
void por_tramos(const Linea_Sec& t, double a, double b, F&& f) {
    double xa = a;
    for (auto v = std::upper_bound(t.begin(), t.end(), a, [](double x, const Pto_Sec& w) { return x < w.X; }); v != t.end() && v->X < b; ++v)
        if (v->X != xa) {
            f(xa, v->X, false);
            xa = v->X;
        }
    f(xa, b, true);
}

// Of a step of the ground (vertices a..b-1 at one offset), the segment nearest to height z: its
// first vertex. The ground reaches a slope end at height z on that segment.
size_t tramo_del_escalon(const Linea_Sec& t, size_t a, size_t b, double z) {
    size_t mejor = a;
    double d_mejor = HUGE_VAL;
    for (size_t k = a; k + 1 < b; ++k) {
        const double lo = std::min(t[k].Z, t[k + 1].Z), hi = std::max(t[k].Z, t[k + 1].Z);
        const double d = z < lo ? lo - z : z > hi ? z - hi : 0;
        if (d < d_mejor) mejor = k, d_mejor = d;
    }
    return mejor;
}

// The stripping of a line kept between the ground `t` and the ground less `e`: `r` runs from the
// left end of the stripping to the right one. Each point is brought into that band (at a step of
// the ground, into the band on the side of the segment it joins: a point between two segments
// across a step gives two, one over the other), and each segment gets a point where it leaves or
// enters the band, so the line follows the ground or the ground less the depth between them.
// `movible` tells the points that may go again where they add nothing to the line: the points
// made here and the feet of the inclined ends (a foot laid on the ground gives way to it).
std::vector<Pto_Desbroce> acota(const std::vector<Pto_Desbroce>& r, const Linea_Sec& t, double e, std::vector<char>& movible) {
    const QString dsbr = QLatin1String(Codigo_Desbroce);
    std::vector<Pto_Desbroce> c;
    movible.clear();
    const auto lado = [](double d, double nivel) { return d > nivel + Tolerancia_Banda ? 1 : d < nivel - Tolerancia_Banda ? -1 : 0; };
    const auto pon = [&](double x, double y, const QString& codigo, bool puede_irse) {
        if (!c.empty() && c.back().X == x && c.back().Y == y && (puede_irse || c.back().Codigo == codigo)) return;
        c.push_back({x, y, codigo});
        movible.push_back(puede_irse);
    };
    // The segment q-p cut at the ground's vertices between them, on each stretch of which the
    // height above the ground changes linearly.
    const auto tramos = [&](const Pto_Desbroce& q, const Pto_Desbroce& p) {
        if (!(q.X < p.X)) return;
        const auto s = [&](double x) { return q.Y + (p.Y - q.Y) * (x - q.X) / (p.X - q.X); };
        Cotas_Lados g_a = Cotas_En(t, q.X);
        por_tramos(t, q.X, p.X, [&](double xa, double xb, bool ultimo) {
            const Cotas_Lados g_b = Cotas_En(t, xb);
            const double ga = g_a.Dch, gb = g_b.Izq;
            const double da = s(xa) - ga, db = s(xb) - gb;
            std::pair<double, double> cortes[2];   // (x, level)
            int nc = 0;
            for (const double nivel : {0.0, -e})
                if (lado(da, nivel) * lado(db, nivel) < 0) cortes[nc++] = {xa + (xb - xa) * (da - nivel) / (da - db), nivel};
            if (nc == 2 && cortes[1] < cortes[0]) std::swap(cortes[0], cortes[1]);
            for (int k = 0; k < nc; ++k) pon(cortes[k].first, ga + (gb - ga) * (cortes[k].first - xa) / (xb - xa) + cortes[k].second, dsbr, true);
            if (!ultimo) {
                pon(xb, en_banda(s(xb), g_b.Izq, e), dsbr, true);
                pon(xb, en_banda(s(xb), g_b.Dch, e), dsbr, true);
            }
            g_a = g_b;
        });
    };
    const size_t n = r.size();
    for (size_t k = 0; k < n;) {
        // The points at one offset: the first joins the segment from the left, the last the one
        // to the right, the others stand between within the whole band there.
        size_t j = k;
        while (j + 1 < n && r[j + 1].X == r[k].X) ++j;
        const double x = r[k].X;
        const Cotas_Lados g = Cotas_En(t, x);
        for (size_t i = k; i <= j; ++i) {
            const Pto_Desbroce& p = r[i];
            // The ends stay; the feet of the inclined ends may go.
            const bool pie = es(p.Codigo, Codigo_Desbroce) && i > 0 && i + 1 < n &&
                             (!es(r[i - 1].Codigo, Codigo_Desbroce) || !es(r[i + 1].Codigo, Codigo_Desbroce));
            const bool izq = i == k && k > 0, dch = i == j && j + 1 < n;
            if (izq) pon(x, en_banda(p.Y, g.Izq, e), p.Codigo, pie);
            if (dch) pon(x, en_banda(p.Y, g.Dch, e), p.Codigo, pie);
            if (!izq && !dch) pon(x, en_columna(p.Y, g, e), p.Codigo, pie);
        }
        if (j + 1 < n) tramos(r[j], r[j + 1]);
        k = j + 1;
    }
    return c;
}

} // namespace

Cotas_Lados Cotas_En(const Linea_Sec& linea, double x) {
    if (linea.empty()) return {};
    const auto b = std::upper_bound(linea.begin(), linea.end(), x, [](double v, const Pto_Sec& p) { return v < p.X; });
    if (b == linea.begin()) return {linea.front().Z, linea.front().Z};
    const auto a = b - 1;
    if (a->X == x) {
        // The vertices at x: the first and the last.
        auto primero = a;
        while (primero != linea.begin() && (primero - 1)->X == x) --primero;
        return {primero->Z, a->Z};
    }
    if (b == linea.end()) return {linea.back().Z, linea.back().Z};
    const double z = a->Z + (b->Z - a->Z) * (x - a->X) / (b->X - a->X);
    return {z, z};
}

bool Tramo_En_Banda(const Linea_Sec& terreno, double e, Pto_Sec a, Pto_Sec b) {
    const auto dentro = [&](double y, double g) { return std::fabs(en_banda(y, g, e) - y) <= Tolerancia_Banda; };
    if (a.X == b.X) {
        const Cotas_Lados g = Cotas_En(terreno, a.X);
        return std::fabs(en_columna(a.Z, g, e) - a.Z) <= Tolerancia_Banda && std::fabs(en_columna(b.Z, g, e) - b.Z) <= Tolerancia_Banda;
    }
    if (b.X < a.X) std::swap(a, b);
    const auto s = [&](double x) { return a.Z + (b.Z - a.Z) * (x - a.X) / (b.X - a.X); };
    bool si = true;
    por_tramos(terreno, a.X, b.X, [&](double xa, double xb, bool) {
        si = si && dentro(s(xa), Cotas_En(terreno, xa).Dch) && dentro(s(xb), Cotas_En(terreno, xb).Izq);
    });
    return si;
}

std::vector<Pto_Desbroce> Desbroce_Linea(const Linea_Sec& terreno, double e, Extremo_Desbroce izq, Extremo_Desbroce dch,
                                         double s_izq, double s_dch, std::vector<Pto_Desbroce>* natural) {
    std::vector<Pto_Desbroce> r;
    if (e == 0) {
        for (const Pto_Sec& p : terreno) r.push_back({p.X, p.Z, QString()});
        if (natural) natural->clear();
        return r;
    }
    const QString dsbr = QLatin1String(Codigo_Desbroce), terr = QLatin1String(Codigo_Terreno_Desbroce),
                  extremo = QLatin1String(Codigo_Extremo_Desbroce);
    const size_t n = terreno.size();
    // The line before the stripping, the stripping from the left slope end to the right one, the
    // line after it; the natural ground over the stripping.
    std::vector<Pto_Desbroce> antes, franja, despues, sobre;
    bool empezado = false, acabado = false;
    // The ground's vertices at each slope end's offset (a step there when more than one). The
    // line keeps those it passes before it reaches the left slope end's height and those after
    // the right one's; the natural ground keeps them all.
    const auto [ai, bi] = vertices_en(terreno, izq.X);
    const auto [ad, bd] = vertices_en(terreno, dch.X);
    const size_t fin_antes = bi - ai < 2 ? bi : tramo_del_escalon(terreno, ai, bi, izq.Z) + 1;
    const size_t desde_despues = bd - ad < 2 ? ad : tramo_del_escalon(terreno, ad, bd, dch.Z) + 1;
    // The left end: the slope end, then the foot of the stripping along the cut slope. The foot
    // never passes the next point of the line (`tope`), else the line would turn back on itself:
    // it then drops vertically under the slope end.
    const auto empieza = [&](double tope) {
        if (ai == bi) sobre.push_back({izq.X, Cotas_En(terreno, izq.X).Dch, extremo});
        franja.push_back({izq.X, izq.Z, QString()});
        double xs = s_izq > 0 ? izq.X + e / s_izq : izq.X;
        if (xs > tope) xs = izq.X;
        franja.push_back({xs, izq.Z - e, dsbr});
        empezado = true;
    };
    const auto desbroza = [&](const Pto_Sec& p) {
        sobre.push_back({p.X, p.Z, terr});
        franja.push_back({p.X, p.Z - e, dsbr});
    };
    for (size_t i = 0; i < n; ++i) {
        const Pto_Sec& p = terreno[i];
        if (p.X <= izq.X) {
            if (izq.Marca) {
                // The drop lies under the terrain's end vertex: the stripping starts there.
                if (i == 0) {
                    sobre.push_back({p.X, p.Z, terr});
                    franja.push_back({p.X, p.Z, QString()});
                    franja.push_back({p.X, p.Z - e, dsbr});
                    empezado = true;
                } else {
                    desbroza(p);
                }
                continue;
            }
            if (i >= ai) sobre.push_back({p.X, p.Z, terr});
            if (i < fin_antes) antes.push_back({p.X, p.Z, QString()});
        } else if (p.X < dch.X) {
            if (!empezado) empieza(p.X);
            desbroza(p);
        } else {
            // No terrain vertex between the slope ends: the left end comes first all the same.
            if (!empezado) empieza(p.X);
            if (dch.Marca) {
                // The drop lies under the terrain's end vertex.
                if (i + 1 < n) {
                    desbroza(p);
                } else {
                    sobre.push_back({p.X, p.Z, terr});
                    franja.push_back({p.X, p.Z - e, dsbr});
                    despues.push_back({p.X, p.Z, QString()});
                }
                continue;
            }
            if (!acabado) {
                // Likewise the right foot never comes before the point before it.
                double xe = s_dch > 0 ? dch.X - e / s_dch : dch.X;
                if (xe < franja.back().X) xe = dch.X;
                franja.push_back({xe, dch.Z - e, dsbr});
                franja.push_back({dch.X, dch.Z, QLatin1String(Codigo_Fin_Desbroce)});
                if (ad == bd) sobre.push_back({dch.X, Cotas_En(terreno, dch.X).Izq, extremo});
                acabado = true;
            }
            if (i < bd) sobre.push_back({p.X, p.Z, terr});
            if (i >= desde_despues) despues.push_back({p.X, p.Z, QString()});
        }
    }
    if (!empezado) {
        // No ground to strip between the slope ends: the ground as it is.
        if (natural) natural->clear();
        for (const Pto_Sec& p : terreno) r.push_back({p.X, p.Z, QString()});
        return r;
    }
    std::vector<char> movible;
    const std::vector<Pto_Desbroce> c = acota(franja, terreno, e, movible);
    std::vector<char> puede_irse(antes.size(), 0);
    r = std::move(antes);
    r.reserve(r.size() + c.size() + despues.size() + 2);
    // Where the stripping starts off the ground at an offset without a ground vertex (the slope
    // end taken on a platform edge beside a vertex) the line comes down the ground to it.
    if (!izq.Marca && ai == bi) {
        const double g = Cotas_En(terreno, izq.X).Dch;
        if (std::fabs(c.front().Y - g) > Tolerancia_Banda) {
            r.push_back({izq.X, g, QString()});
            puede_irse.push_back(0);
        }
    }
    r.insert(r.end(), c.begin(), c.end());
    puede_irse.insert(puede_irse.end(), movible.begin(), movible.end());
    if (acabado && ad == bd) {
        const double g = Cotas_En(terreno, dch.X).Izq;
        if (std::fabs(c.back().Y - g) > Tolerancia_Banda) {
            r.push_back({dch.X, g, QString()});
            puede_irse.push_back(0);
        }
    }
    // A ground vertex where the stripping ends gives way to its end.
    size_t d0 = 0;
    if (acabado && !despues.empty() && despues.front().X == c.back().X && despues.front().Y == c.back().Y) d0 = 1;
    r.insert(r.end(), despues.begin() + std::ptrdiff_t(d0), despues.end());
    puede_irse.resize(r.size(), 0);
    // Points that add nothing to the line's shape.
    std::vector<Pto_Desbroce> l;
    l.reserve(r.size());
    for (size_t k = 0; k < r.size(); ++k) {
        if (puede_irse[k] && !l.empty() && k + 1 < r.size()) {
            const Pto_Desbroce &a = l.back(), &b = r[k + 1];
            const bool largo = a.X != b.X || a.Y != b.Y;
            if (largo && Punto_en_Segmento(r[k].X, r[k].Y, a.X, a.Y, b.X, b.Y, Tolerancia_Banda) == -1) continue;
        }
        l.push_back(r[k]);
    }
    if (natural) *natural = std::move(sobre);
    return l;
}

Linea_Sec Terreno_Con_Natural(const std::vector<Pto_Desbroce>& linea, const std::vector<Pto_Desbroce>& natural) {
    if (natural.empty()) {
        Linea_Sec r;
        for (const Pto_Desbroce& p : linea) r.push_back({p.X, p.Y});
        return r;
    }
    const double xi = natural.front().X, xd = natural.back().X;
    Linea_Sec r;
    r.reserve(linea.size() + natural.size());
    for (const Pto_Desbroce& p : linea)
        if (p.X < xi) r.push_back({p.X, p.Y});
    for (const Pto_Desbroce& p : natural)
        if (es(p.Codigo, Codigo_Terreno_Desbroce)) r.push_back({p.X, p.Y});
    for (const Pto_Desbroce& p : linea)
        if (p.X > xd) r.push_back({p.X, p.Y});
    return r;
}

Linea_Sec Terreno_Sin_Desbroce(const std::vector<Pto_Desbroce>& linea, double e) {
    const QString dsbr = QLatin1String(Codigo_Desbroce);
    Linea_Sec r;
    r.reserve(linea.size());
    for (size_t i = 0; i < linea.size(); ++i) {
        const Pto_Desbroce& p = linea[i];
        if (p.Codigo != dsbr) {
            // The slope ends, added on the ground where the stripping starts and ends, were no
            // ground vertices (the first point, over a vertical end, is one).
            const bool extremo = (i > 0 && linea[i - 1].Codigo != dsbr && i + 1 < linea.size() && linea[i + 1].Codigo == dsbr) ||
                                 es(p.Codigo, Codigo_Fin_Desbroce);
            if (!extremo) r.push_back({p.X, p.Y});
            continue;
        }
        // A stripped terrain vertex has stripped points on both sides; the ends of the stripping
        // (inclined or vertical) have a point on the terrain on one side.
        const bool antes = i > 0 && linea[i - 1].Codigo == dsbr, despues = i + 1 < linea.size() && linea[i + 1].Codigo == dsbr;
        if (antes && despues) r.push_back({p.X, p.Y + e});
    }
    return r;
}

} // namespace qlm
