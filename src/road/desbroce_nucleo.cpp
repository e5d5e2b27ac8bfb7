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

// Calls f(xa, xb) for each stretch of the offsets from a to b (a < b) between the ground's
// vertices, left to right: the ground is straight on each.
template <class F>
void por_tramos(const Linea_Sec& t, double a, double b, F&& f) {
    double xa = a;
    for (auto v = std::upper_bound(t.begin(), t.end(), a, [](double x, const Pto_Sec& w) { return x < w.X; }); v != t.end() && v->X < b; ++v)
        if (v->X != xa) {
            f(xa, v->X);
            xa = v->X;
        }
    f(xa, b);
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

// One end of the stripping: where the line stands at its offset, and the end inclined from there
// into the stripping with gradient `s` (V/H), or vertical.
struct Pie {
    double X = 0, Z = 0, s = 0;
    bool vertical = false;
    // The inclined end's height at offset x, towards the inside.
    double en(double x) const { return Z - s * std::fabs(x - X); }
    // How far in it reaches: beyond that the ground less the depth lies above its bottom.
    double alcance(double e) const { return vertical ? 0 : e / s; }
};

// How high an end holds the bottom at offset x over ground height g: along the inclined end, but
// never higher than the foot's fall below the ground, so that where the ground falls away from
// the slope end the layer still thickens at the foot gradient and has its full depth at the
// foot's reach.
double tope(const Pie& p, double x, double g) { return std::min(p.en(x), g - p.s * std::fabs(x - p.X)); }

// The bottom of the stripping at offset x over ground height g: the ground less the depth, but
// never below what either end holds up, and never above the ground.
double fondo(double x, double g, double e, const Pie& i, const Pie& d) {
    double f = g - e;
    if (!i.vertical) f = std::max(f, tope(i, x, g));
    if (!d.vertical) f = std::max(f, tope(d, x, g));
    return std::min(f, g);
}

// The bottom from the left end to the right one (i.X < d.X), left to right: its height just
// right of the left end, a point wherever it may bend (where the ground bends, or where two of the
// straight lines it is made of cross: the ground less the depth, each inclined end and each foot's
// fall below the ground), both heights at a step of the ground, its height just left of the right
// end. Its shape depends on the ground's shape alone.
std::vector<Pto_Sec> fondo_entre(const Linea_Sec& t, double e, const Pie& i, const Pie& d) {
    std::vector<Pto_Sec> r;
    const auto pon = [&](double x, double z) {
        if (r.empty() || r.back().X != x || r.back().Z != z) r.push_back({x, z});
    };
    const double fin_i = i.X + i.alcance(e), fin_d = d.X - d.alcance(e);
    std::vector<double> cortes;
    Cotas_Lados g_a = Cotas_En(t, i.X);
    por_tramos(t, i.X, d.X, [&](double xa, double xb) {
        const Cotas_Lados g_b = Cotas_En(t, xb);
        const double ga = g_a.Dch, gb = g_b.Izq;
        g_a = g_b;
        pon(xa, fondo(xa, ga, e, i, d));
        // Beyond the reach of both ends the bottom is the ground less the depth.
        if (xa >= fin_i && xb <= fin_d) {
            pon(xb, gb - e);
            return;
        }
        const auto suelo = [&](double x) { return ga + (gb - ga) * (x - xa) / (xb - xa); };
        // The straight lines over the stretch, by their heights at its ends, and where two of them
        // cross inside it.
        struct Recta {
            double a, b;
        };
        Recta rectas[5];
        int n = 0;
        rectas[n++] = {ga - e, gb - e};
        for (const Pie* p : {&i, &d}) {
            if (p->vertical) continue;
            rectas[n++] = {p->en(xa), p->en(xb)};
            rectas[n++] = {ga - p->s * std::fabs(xa - p->X), gb - p->s * std::fabs(xb - p->X)};
        }
        cortes.clear();
        for (int u = 0; u < n; ++u)
            for (int v = u + 1; v < n; ++v) {
                const double da = rectas[u].a - rectas[v].a, db = rectas[u].b - rectas[v].b;
                if ((da < 0 && db > 0) || (da > 0 && db < 0)) cortes.push_back(xa + (xb - xa) * da / (da - db));
            }
        std::sort(cortes.begin(), cortes.end());
        for (const double x : cortes) pon(x, fondo(x, suelo(x), e, i, d));
        pon(xb, fondo(xb, gb, e, i, d));
    });
    return r;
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
    por_tramos(terreno, a.X, b.X, [&](double xa, double xb) {
        si = si && dentro(s(xa), Cotas_En(terreno, xa).Dch) && dentro(s(xb), Cotas_En(terreno, xb).Izq);
    });
    return si;
}

std::vector<Pto_Desbroce> Desbroce_Linea(const Linea_Sec& terreno, double e, Extremo_Desbroce izq, Extremo_Desbroce dch,
                                         double s_izq, double s_dch, std::vector<Pto_Desbroce>* natural) {
    std::vector<Pto_Desbroce> r;
    const auto como_esta = [&] {
        for (const Pto_Sec& p : terreno) r.push_back({p.X, p.Z, QString()});
        if (natural) natural->clear();
        return r;
    };
    if (e == 0 || terreno.empty()) return como_esta();
    const QString dsbr = QLatin1String(Codigo_Desbroce), terr = QLatin1String(Codigo_Terreno_Desbroce),
                  extremo = QLatin1String(Codigo_Extremo_Desbroce);
    const size_t n = terreno.size();
    // A slope end within the rounding of the slope cast of a ground vertex's offset stands at it,
    // and on a vertex there as near: a slope that ends on the corner of a step of the ground
    // strips on the step's inner side whichever side of it the rounding put the end.
    for (Extremo_Desbroce* x : {&izq, &dch}) {
        const auto v = std::lower_bound(terreno.begin(), terreno.end(), x->X, [](const Pto_Sec& p, double c) { return p.X < c; });
        if (v != terreno.end() && v->X - x->X <= Ancho_Espiga) x->X = v->X;
        else if (v != terreno.begin() && x->X - (v - 1)->X <= Ancho_Espiga) x->X = (v - 1)->X;
        const auto [a, b] = vertices_en(terreno, x->X);
        for (size_t k = a; k < b; ++k)
            if (std::fabs(terreno[k].Z - x->Z) <= Ancho_Espiga) x->Z = terreno[k].Z;
    }
    // An end beyond the ground's end lies under its end vertex, as a mark puts it: the stripping
    // starts (ends) there, on the ground.
    if (izq.Marca || izq.X < terreno.front().X) izq = {terreno.front().X, terreno.front().Z, true};
    if (dch.Marca || dch.X > terreno.back().X) dch = {terreno.back().X, terreno.back().Z, true};
    // No ground to strip between the slope ends: the ground as it is.
    if (!(izq.X < dch.X)) return como_esta();

    // The ground's vertices at each slope end's offset (a step there when more than one). The
    // line keeps those it passes before it reaches the left slope end's height and those after
    // the right one's; the natural ground keeps them all. Under a mark the line leaves the ground
    // at its end vertex.
    const auto [ai, bi] = vertices_en(terreno, izq.X);
    const auto [ad, bd] = vertices_en(terreno, dch.X);
    const size_t fin_antes = izq.Marca ? 0 : bi - ai < 2 ? bi : tramo_del_escalon(terreno, ai, bi, izq.Z) + 1;
    const size_t desde_despues = dch.Marca ? n - 1 : bd - ad < 2 ? ad : tramo_del_escalon(terreno, ad, bd, dch.Z) + 1;
    const double g_izq = Cotas_En(terreno, izq.X).Dch, g_dch = Cotas_En(terreno, dch.X).Izq;
    // The ends on the line: the slope ends brought between the ground and the ground less the
    // depth (a slope end taken on a platform edge beside a ground vertex may stand off the
    // ground); under a mark, the end vertex.
    const Pie pi{izq.X, izq.Marca ? terreno.front().Z : en_banda(izq.Z, g_izq, e), s_izq, izq.Marca || !(s_izq > 0)};
    const Pie pd{dch.X, dch.Marca ? terreno.back().Z : en_banda(dch.Z, g_dch, e), s_dch, dch.Marca || !(s_dch > 0)};

    // The natural ground over the stripping, from one end to the other.
    if (natural) {
        natural->clear();
        if (ai == bi) natural->push_back({izq.X, g_izq, extremo});
        for (size_t k = ai; k < bd; ++k) natural->push_back({terreno[k].X, terreno[k].Z, terr});
        if (ad == bd) natural->push_back({dch.X, g_dch, extremo});
    }

    // A stripped point equal to the one before adds nothing; an end equal to the stripped point
    // before it takes its place.
    const auto pon = [&](double x, double y, const QString& codigo) {
        if (!r.empty() && r.back().X == x && r.back().Y == y) {
            if (codigo == dsbr) return;
            if (r.back().Codigo == dsbr) r.pop_back();
        }
        r.push_back({x, y, codigo});
    };
    for (size_t k = 0; k < fin_antes; ++k) r.push_back({terreno[k].X, terreno[k].Z, QString()});
    // Where the stripping starts off the ground at an offset without a ground vertex, the line
    // comes down the ground to it.
    if (!izq.Marca && ai == bi && std::fabs(pi.Z - g_izq) > Tolerancia_Banda) r.push_back({izq.X, g_izq, QString()});
    const size_t desde = r.size();
    r.push_back({pi.X, pi.Z, QString()});
    for (const Pto_Sec& p : fondo_entre(terreno, e, pi, pd)) pon(p.X, p.Z, dsbr);
    if (dch.Marca) {
        pon(dch.X, pd.Z, QString());
    } else {
        pon(dch.X, pd.Z, QLatin1String(Codigo_Fin_Desbroce));
        if (ad == bd && std::fabs(pd.Z - g_dch) > Tolerancia_Banda) r.push_back({dch.X, g_dch, QString()});
    }
    const size_t hasta = r.size();
    // A ground vertex where the stripping ends gives way to its end.
    size_t d0 = desde_despues;
    if (d0 < n && terreno[d0].X == r.back().X && terreno[d0].Z == r.back().Y) ++d0;
    for (size_t k = d0; k < n; ++k) r.push_back({terreno[k].X, terreno[k].Z, QString()});

    // From one end of the stripping to the other, the points that add nothing to the line's
    // shape go: stripped points on the straight line through their neighbours, and any point
    // where the line would turn straight back (at an end standing off the ground's band). The
    // corner of a vertical piece (at a step of the ground) stays however near its neighbour
    // beyond: without it the line would lean across the step.
    std::vector<Pto_Desbroce> l;
    l.reserve(r.size());
    for (size_t k = 0; k < r.size(); ++k) {
        if (k >= desde && k + 1 < hasta && !l.empty()) {
            const Pto_Desbroce &a = l.back(), &b = r[k + 1], &p = r[k];
            const bool largo = a.X != b.X || a.Y != b.Y, esquina = (p.X == a.X) != (p.X == b.X);
            if (largo && !esquina && p.Codigo == dsbr && Punto_en_Segmento(p.X, p.Y, a.X, a.Y, b.X, b.Y, Tolerancia_Banda) == -1) continue;
            if (Punta_Sin_Ancho(a.X, a.Y, p.X, p.Y, b.X, b.Y, Ancho_Espiga)) continue;
        }
        l.push_back(r[k]);
    }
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
