#include "road/desbroce_nucleo.h"

#include "core/geometria.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// Within this of the ground or of the ground less the depth a point counts as on it.
constexpr double Tolerancia_Banda = 1e-9;

bool es(const QString& codigo, const char* c) { return codigo == QLatin1String(c); }

// The stripping of a line kept between the ground `t` and the ground less `e`, over the points
// desde..hasta of `r` (the left end of the stripping to the right one): each point is brought
// into that band, and each segment gets a point where it leaves or enters the band, so the line
// follows the ground or the ground less the depth between them. A point brought into the band
// that lies on the segment between its neighbours is left out (a foot of the stripping laid on the
// ground gives way to the ground).
std::vector<Pto_Desbroce> acota(const std::vector<Pto_Desbroce>& r, size_t desde, size_t hasta, const Linea_Sec& t, double e) {
    const QString dsbr = QLatin1String(Codigo_Desbroce);
    std::vector<Pto_Desbroce> c(r.begin(), r.begin() + std::ptrdiff_t(desde));
    std::vector<char> movible(c.size(), 0);
    const auto lado = [](double d, double nivel) { return d > nivel + Tolerancia_Banda ? 1 : d < nivel - Tolerancia_Banda ? -1 : 0; };
    const auto pon = [&](double x, double y, const QString& codigo, bool puede_irse) {
        const double g = Cota_En(t, x);
        const double y_banda = std::clamp(y, std::min(g, g - e), std::max(g, g - e));
        if (puede_irse && !c.empty() && c.back().X == x && c.back().Y == y_banda) return;
        c.push_back({x, y_banda, codigo});
        movible.push_back(puede_irse);
    };
    for (size_t k = desde; k <= hasta; ++k) {
        const Pto_Desbroce& p = r[k];
        if (k > desde && r[k - 1].X < p.X) {
            // The segment from the point before: its stretches between the ground's vertices,
            // on each of which the height above the ground changes linearly.
            const Pto_Desbroce& q = r[k - 1];
            const auto s = [&](double x) { return q.Y + (p.Y - q.Y) * (x - q.X) / (p.X - q.X); };
            std::vector<double> xs{q.X};
            const auto antes_de = [](const Pto_Sec& v, double x) { return v.X <= x; };
            for (auto v = std::lower_bound(t.begin(), t.end(), q.X, antes_de); v != t.end() && v->X < p.X; ++v) xs.push_back(v->X);
            xs.push_back(p.X);
            for (size_t j = 0; j + 1 < xs.size(); ++j) {
                const double xa = xs[j], xb = xs[j + 1];
                const double da = s(xa) - Cota_En(t, xa), db = s(xb) - Cota_En(t, xb);
                std::vector<std::pair<double, double>> cortes;   // (x, level)
                for (const double nivel : {0.0, -e})
                    if (lado(da, nivel) * lado(db, nivel) < 0) cortes.emplace_back(xa + (xb - xa) * (da - nivel) / (da - db), nivel);
                std::sort(cortes.begin(), cortes.end());
                for (const auto& [x, nivel] : cortes) pon(x, Cota_En(t, x) + nivel, dsbr, true);
                if (j + 2 < xs.size()) pon(xb, s(xb), dsbr, true);
            }
        }
        // The ends and the ground vertices stay; the feet of the inclined ends may go.
        const bool pie = es(p.Codigo, Codigo_Desbroce) && k > desde && k < hasta &&
                         (!es(r[k - 1].Codigo, Codigo_Desbroce) || !es(r[k + 1].Codigo, Codigo_Desbroce));
        pon(p.X, p.Y, p.Codigo, pie);
    }
    // Points that add nothing to the line's shape.
    std::vector<Pto_Desbroce> l;
    for (size_t k = 0; k < c.size(); ++k) {
        if (movible[k] && !l.empty() && k + 1 < c.size()) {
            const Pto_Desbroce &a = l.back(), &b = c[k + 1];
            const bool largo = a.X != b.X || a.Y != b.Y;
            if (largo && Punto_en_Segmento(c[k].X, c[k].Y, a.X, a.Y, b.X, b.Y, Tolerancia_Banda) == -1) continue;
        }
        l.push_back(c[k]);
    }
    l.insert(l.end(), r.begin() + std::ptrdiff_t(hasta) + 1, r.end());
    return l;
}

} // namespace

double Cota_En(const Linea_Sec& linea, double x) {
    if (linea.empty()) return 0;
    if (x <= linea.front().X) return linea.front().Z;
    if (x >= linea.back().X) return linea.back().Z;
    const auto b = std::upper_bound(linea.begin(), linea.end(), x, [](double v, const Pto_Sec& p) { return v < p.X; });
    if (b == linea.begin() || b == linea.end()) return linea.back().Z;
    const Pto_Sec& a = *(b - 1);
    return b->X > a.X ? a.Z + (b->Z - a.Z) * (x - a.X) / (b->X - a.X) : a.Z;
}

std::vector<Pto_Desbroce> Desbroce_Linea(const Linea_Sec& terreno, double e, Extremo_Desbroce izq, Extremo_Desbroce dch,
                                         double s_izq, double s_dch, std::vector<Pto_Desbroce>* natural) {
    std::vector<Pto_Desbroce> r;
    const int32_t n = int32_t(terreno.size());
    r.reserve(size_t(n + 6));
    std::vector<Pto_Desbroce> sobre;        // the natural ground over the stripping
    if (e == 0) {
        for (const Pto_Sec& p : terreno) r.push_back({p.X, p.Z, QString()});
        if (natural) natural->clear();
        return r;
    }
    const QString dsbr = QLatin1String(Codigo_Desbroce), terr = QLatin1String(Codigo_Terreno_Desbroce),
                  extremo = QLatin1String(Codigo_Extremo_Desbroce);
    bool empezado = false, acabado = false;
    size_t desde = 0, hasta = 0;            // the ends of the stripping in the line
    // The left end: the slope end, then the foot of the stripping along the cut slope. The foot
    // never passes the next point of the line (`tope`), else the line would turn back on itself:
    // it then drops vertically under the slope end.
    const auto empieza = [&](double tope) {
        // A ground vertex exactly at the slope end is the end of the natural ground itself.
        const bool en_vertice = !r.empty() && r.back().X == izq.X && r.back().Y == izq.Z;
        sobre.push_back({izq.X, izq.Z, en_vertice ? terr : extremo});
        desde = r.size();
        r.push_back({izq.X, izq.Z, QString()});
        double xs = s_izq > 0 ? izq.X + e / s_izq : izq.X;
        if (xs > tope) xs = izq.X;
        r.push_back({xs, izq.Z - e, dsbr});
        empezado = true;
    };
    for (int32_t i = 0; i < n; ++i) {
        const double x = terreno[size_t(i)].X, y = terreno[size_t(i)].Z;
        if (x <= izq.X) {
            r.push_back({x, y, QString()});
            if (izq.Marca && i == 0) {
                sobre.push_back({x, y, terr});
                r.push_back({x, y - e, dsbr});
                empezado = true;
            }
        }
        if (izq.X < x && x < dch.X) {
            if (!empezado) empieza(x);
            sobre.push_back({x, y, terr});
            r.push_back({x, y - e, dsbr});
        }
        if (x >= dch.X) {
            // No terrain vertex between the slope ends: the left end comes first all the same.
            if (!empezado) empieza(x);
            if (!dch.Marca && !acabado) {
                // Likewise the right foot never comes before the point before it.
                double xe = s_dch > 0 ? dch.X - e / s_dch : dch.X;
                if (xe < r.back().X) xe = dch.X;
                r.push_back({xe, dch.Z - e, dsbr});
                hasta = r.size();
                r.push_back({dch.X, dch.Z, QLatin1String(Codigo_Fin_Desbroce)});
                // A ground vertex exactly at the slope end gives way to it in the line; the
                // natural ground keeps it.
                sobre.push_back(x == dch.X ? Pto_Desbroce{x, y, terr} : Pto_Desbroce{dch.X, dch.Z, extremo});
                acabado = true;
                if (x > dch.X) r.push_back({x, y, QString()});
            } else {
                if (dch.Marca && i == n - 1) {
                    r.push_back({x, y - e, dsbr});
                    sobre.push_back({x, y, terr});
                    hasta = r.size();
                }
                r.push_back({x, y, QString()});
            }
        }
    }
    if (empezado) {
        // A line that ends inside the stripping (no right end found) is stripped to its end.
        if (hasta <= desde) hasta = r.size() - 1;
        r = acota(r, desde, hasta, terreno, e);
    }
    if (natural) *natural = std::move(sobre);
    return r;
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
