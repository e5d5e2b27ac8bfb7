#include "road/peralte_diagrama.h"

#include "core/numeros_texto.h"
#include "core/texto_corto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace qlm {

namespace {

constexpr double Sin_Limite = std::numeric_limits<double>::infinity();

// A line through knots (x, y) in station order, held at its first value before them and at its
// last after them; without knots it sets no limit.
struct Quiebros {
    std::vector<double> X, Y;
    void Anade(double x, double y) {
        X.push_back(x);
        Y.push_back(y);
    }
    // Exact at a knot; where two knots share a station, the later one, or with `antes` the earlier
    // one (the value the line comes in with).
    double En(double x, bool antes = false) const {
        if (X.empty()) return Sin_Limite;
        const auto it = antes ? std::lower_bound(X.begin(), X.end(), x) : std::upper_bound(X.begin(), X.end(), x);
        const size_t j = size_t(it - X.begin());
        if (antes && j < X.size() && X[j] == x) return Y[j];
        if (j == 0) return Y.front();
        if (j == X.size() || X[j - 1] == x) return Y[j - 1];
        return Y[j - 1] + (Y[j] - Y[j - 1]) * (x - X[j - 1]) / (X[j] - X[j - 1]);
    }
};

// Curves whose superelevation is one: a curve alone, or curves turning the same way joined, which
// hold their full superelevation between them. Each side is measured towards the turn (the
// crown is -B on the outer side and +B on the inner one, full superelevation P on both): the
// lesser of its way in, its way out and P.
struct Grupo {
    bool Izquierda = false;
    Quiebros Entra_Ext, Entra_Int, Sale_Ext, Sale_Int;
    double Hasta = Sin_Limite;             // where the next group's stretch of the axis begins
    Peralte_Giro Giro;
    // Where the section leaves the crown (or level, after a reverse curve) and reaches the full
    // superelevation, of the first curve's singular points Ent and R.E; where it leaves the full
    // superelevation and comes back, of the last curve's R.S and Sal, when it has a way out.
    double Ent = 0, RE = 0, RS = 0, Sal = 0;
    const Peralte_Curva *Primera = nullptr, *Ultima = nullptr;

    double Exterior(double x, bool antes) const { return std::min(Entra_Ext.En(x, antes), Sale_Ext.En(x, antes)); }
    double Interior(double x, bool antes) const { return std::min(Entra_Int.En(x, antes), Sale_Int.En(x, antes)); }
};

// The slopes of both sides at x: the group whose stretch holds x, the crown without any. Where a
// side steps at x (a transition of no length), the value from x on, or with `antes` the value it
// comes in with.
void pendientes(const std::vector<Grupo>& g, double P, double B, double x, bool antes, double& izq, double& dch) {
    if (g.empty()) {
        izq = dch = -B;
        return;
    }
    const auto it = antes ? std::lower_bound(g.begin(), g.end(), x, [](const Grupo& q, double v) { return q.Hasta < v; })
                          : std::upper_bound(g.begin(), g.end(), x, [](double v, const Grupo& q) { return v < q.Hasta; });
    const Grupo& q = it == g.end() ? g.back() : *it;
    const double exterior = std::min(P, q.Exterior(x, antes));
    // The inner side falls as the superelevation grows (0 - v keeps a level side at +0).
    const double interior = 0.0 - std::min(P, q.Interior(x, antes));
    izq = q.Izquierda ? interior : exterior;
    dch = q.Izquierda ? exterior : interior;
}

// The stretch over which an end of a curve turns the section by P when it meets a reverse curve:
// its clothoid, or the transition `t` of an arc without clothoids.
double transicion_entrada(const Peralte_Curva& c, const Puntos_PK& s, double t) {
    return c.Clotoides ? s.PK[size_t(c.RE)] - s.PK[size_t(c.Ent)] : t;
}
double transicion_salida(const Peralte_Curva& c, const Puntos_PK& s, double t) {
    return c.Clotoides ? s.PK[size_t(c.Sal)] - s.PK[size_t(c.RS)] : t;
}

// A station of the diagram and whether it stays though both sides run straight through it.
struct Estacion {
    double PK = 0;
    bool Fija = false;
};

// Where the way in and the way out of a side cross between their knots, in station order.
std::vector<double> cruces(const Quiebros& a, const Quiebros& b) {
    std::vector<double> x(a.X), r;
    x.insert(x.end(), b.X.begin(), b.X.end());
    std::sort(x.begin(), x.end());
    for (size_t i = 1; i < x.size(); ++i) {
        const double u = x[i - 1], v = x[i];
        if (!(u < v)) continue;
        const double gu = a.En(u) - b.En(u), gv = a.En(v, true) - b.En(v, true);
        if ((gu < 0 && gv > 0) || (gu > 0 && gv < 0)) r.push_back(u + (v - u) * gu / (gu - gv));
    }
    return r;
}
void cruces(const Quiebros& a, const Quiebros& b, std::vector<Estacion>& e) {
    for (const double x : cruces(a, b)) e.push_back({x, false});
}

// The singular points of a group as its crossfall uses them, added to `r`. A group whose way out
// begins before its way in ends (a short arc, or one cut short by a reverse curve) never reaches
// the full superelevation: its R.E and R.S are where each side's way in meets its way out, the
// first and the last of them, within its Ent and Sal.
void singulares_grupo(const Grupo& g, const Puntos_PK& s, Puntos_PK& r) {
    double re = g.RE, rs = g.RS;
    const bool salida = g.Ultima != nullptr;
    if (salida && re > rs) {
        std::vector<double> x = cruces(g.Entra_Ext, g.Sale_Ext);
        const std::vector<double> xi = cruces(g.Entra_Int, g.Sale_Int);
        x.insert(x.end(), xi.begin(), xi.end());
        if (!x.empty()) {
            const auto [menor, mayor] = std::minmax_element(x.begin(), x.end());
            re = std::max(g.Ent, std::min(*menor, g.Sal));
            rs = std::max(re, std::min(*mayor, g.Sal));
        }
    }
    r.Anade(g.Ent, s.Etiqueta[size_t(g.Primera->Ent)]);
    r.Anade(re, s.Etiqueta[size_t(g.Primera->RE)]);
    if (!salida) return;
    r.Anade(rs, s.Etiqueta[size_t(g.Ultima->RS)]);
    r.Anade(g.Sal, s.Etiqueta[size_t(g.Ultima->Sal)]);
}

} // namespace

QString Peralte_Solapes_Texto(const std::vector<Peralte_Solape>& s) {
    if (s.empty()) return QString();
    QString t = QStringLiteral("Estas curvas están demasiado próximas para sus transiciones de peralte, que se solapan: "
                               "el peralte pasa de una curva a la siguiente sin volver al bombeo");
    // A screenful: the heading and the stretches, or the first of them and a line that counts the
    // rest.
    const size_t caben = size_t(Mensaje_Lineas) - 1;
    const size_t nombrados = s.size() <= caben ? s.size() : caben - 1;
    for (size_t i = 0; i < nombrados; ++i) {
        const Peralte_Solape& o = s[i];
        t += QStringLiteral("\r\n PK ") + Formato_PK(o.Desde) + QStringLiteral(" a PK ") + Formato_PK(o.Hasta);
        if (o.Reversa)
            t += QStringLiteral("  ->  peralte nulo en PK ") + Formato_PK(o.Nulo) + QStringLiteral(", girando de PK ") +
                 Formato_PK(o.Giro_Desde) + QStringLiteral(" a PK ") + Formato_PK(o.Giro_Hasta);
        else
            t += QStringLiteral("  ->  peralte lineal de PK ") + Formato_PK(o.Giro_Desde) + QStringLiteral(" a PK ") +
                 Formato_PK(o.Giro_Hasta);
    }
    if (nombrados < s.size())
        t += QStringLiteral("\r\n … y ") + QString::number(s.size() - nombrados) + QStringLiteral(" tramos más, hasta PK ") +
             Formato_PK(s.back().Hasta);
    return t;
}

void Peralte_Diagrama_Datos::Indexa() {
    Indice_Izq = Tramos_Indice(PK_Izq);
    Indice_Dch = Tramos_Indice(PK_Dch);
}

namespace {

// The value a side's segment i gives at pk, when it meets the vertical through pk between -100
// and +100 (the band the diagram's slopes are read in).
bool lee_tramo(const std::vector<double>& X, const std::vector<double>& Y, int32_t i, double pk, double& v) {
    const double x1 = X[size_t(i - 1)], y1 = Y[size_t(i - 1)], x2 = X[size_t(i)], y2 = Y[size_t(i)];
    if (x1 == x2 || pk < std::min(x1, x2) || pk > std::max(x1, x2)) return false;
    const double y = (y2 - y1) * (pk - x1) / (x2 - x1) + y1;
    if (!(y >= -100 && y <= 100)) return false;
    v = y;
    return true;
}

void lee_lado(const std::vector<double>& X, const std::vector<double>& Y, const Tramos_Indice& indice, double pk,
              double& v) {
    int32_t i = indice.Ultimo_No_Vertical(pk);
    if (i == 0 || lee_tramo(X, Y, i, pk, v)) return;
    // A value beyond the band (a crown above 100 %): the scan goes on with the earlier segments.
    for (--i; i >= 2; --i)
        if (lee_tramo(X, Y, i, pk, v)) return;
}

} // namespace

void Peralte_Diagrama_Datos::En_PK(double pk, double& izq, double& dch) const {
    if (N < 2) return;
    lee_lado(PK_Izq, Izq, Indice_Izq, pk, izq);
    lee_lado(PK_Dch, Dch, Indice_Dch, pk, dch);
}

void Peralte_Diagrama_Datos::En_PK(double pk, int16_t& lado, double& izq, double& dch) const {
    En_PK(pk, izq, dch);
    if (N < 2) return;
    for (const Peralte_Giro& g : Giros)
        if (g.Desde <= pk && pk <= g.Hasta) lado = g.Lado;
}

Peralte_Diagrama_Datos Peralte_Diagrama_Calcula(const Puntos_PK& m, const Peralte_Ajustes_Datos& a,
                                                int32_t vertices_eje) {
    Peralte_Diagrama_Datos d;
    if (vertices_eje == 2) return d;
    std::vector<Peralte_Curva> curvas;
    const double transicion = Transicion_Arcos(a.Trancision);
    const Puntos_PK s = Ptos_Singulares_Calcula(m, transicion, &curvas);
    const int32_t k = s.N();
    if (k == 0) return d;
    const double B = a.Bombeo, P = a.Peralte;
    auto x = [&](int32_t i) { return s.PK[size_t(i)]; };
    const double inicio = x(1), fin = x(k);

    std::vector<Estacion> estaciones{{inicio, true}, {fin, true}};
    std::vector<Grupo> grupos;
    // The way in of a curve after the crown: the outer side from -B at the start of the run-out
    // to level at the Ent point and P at the R.E point, one line; the inner side from -B at the
    // Ent point to -P at the R.E point.
    auto entrada_libre = [&](Grupo& g, const Peralte_Curva& c) {
        const double ent = x(c.Ent), re = x(c.RE), recorrido = (re - ent) * B / P;
        g.Entra_Ext.Anade(ent - recorrido, -B);
        g.Entra_Ext.Anade(ent, 0);
        g.Entra_Ext.Anade(re, P);
        g.Entra_Int.Anade(ent, B);
        g.Entra_Int.Anade(re, P);
        g.Giro.Desde = ent - recorrido;
        g.Ent = ent, g.RE = re, g.Primera = &c;
        estaciones.push_back({ent - recorrido, true});
        estaciones.push_back({ent, true});
    };
    // The way out to the crown, the same backwards; a curve the axis ends in first holds its
    // superelevation to the end.
    auto salida_libre = [&](Grupo& g, const Peralte_Curva& c) {
        const double rs = x(c.RS);
        g.Sale_Ext.Anade(rs, P);
        g.Sale_Int.Anade(rs, P);
        if (c.Sal == 0) {
            g.Giro.Hasta = fin;
            return;
        }
        const double sal = x(c.Sal), recorrido = (sal - rs) * B / P;
        g.Sale_Ext.Anade(sal, 0);
        g.Sale_Ext.Anade(sal + recorrido, -B);
        g.Sale_Int.Anade(sal, B);
        g.Hasta = g.Giro.Hasta = sal + recorrido;
        g.RS = rs, g.Sal = sal, g.Ultima = &c;
        estaciones.push_back({sal, true});
        estaciones.push_back({sal + recorrido, true});
    };
    for (size_t i = 0; i < curvas.size(); ++i) {
        const Peralte_Curva& c = curvas[i];
        if (x(c.RE) <= x(c.RS)) {
            estaciones.push_back({x(c.RE), true});
            estaciones.push_back({x(c.RS), true});
        }
        // Joined to the curve before when that one's exit run-out reaches past the start of this
        // one's entry run-out, or its crown comes back no sooner than this one's goes (arcs
        // without clothoids that meet, whose transitions have no length).
        const Peralte_Curva* antes = i > 0 ? &curvas[i - 1] : nullptr;
        if (antes && antes->Sal != 0) {
            const double hasta = x(antes->Sal) + (x(antes->Sal) - x(antes->RS)) * B / P;
            const double desde = x(c.Ent) - (x(c.RE) - x(c.Ent)) * B / P;
            if (hasta > desde || x(antes->Sal) >= x(c.Ent)) {
                Peralte_Solape o{desde, hasta, x(antes->RS), x(c.RE), false, 0};
                if (antes->Izquierda == c.Izquierda) {
                    // One group on: the full superelevation between them.
                    d.Solapes.push_back(o);
                    continue;
                }
                // Level where the curvature changes sign, each side turning at its own rate.
                Grupo& g = grupos.back();
                const double nulo = (antes->Fin + c.Inicio) / 2;
                const double l1 = transicion_salida(*antes, s, transicion), l2 = transicion_entrada(c, s, transicion);
                for (Quiebros* q : {&g.Sale_Ext, &g.Sale_Int}) {
                    q->Anade(nulo - l1, P);
                    q->Anade(nulo, 0);
                }
                g.Hasta = g.Giro.Hasta = nulo;
                g.RS = nulo - l1, g.Sal = nulo, g.Ultima = antes;
                Grupo n;
                n.Izquierda = c.Izquierda;
                for (Quiebros* q : {&n.Entra_Ext, &n.Entra_Int}) {
                    q->Anade(nulo, 0);
                    q->Anade(nulo + l2, P);
                }
                n.Giro.Desde = nulo;
                n.Giro.Lado = c.Izquierda ? -1 : 0;
                n.Ent = nulo, n.RE = nulo + l2, n.Primera = &c;
                grupos.push_back(n);
                estaciones.push_back({nulo, true});
                o.Reversa = true;
                o.Nulo = nulo;
                o.Giro_Desde = nulo - l1;
                o.Giro_Hasta = nulo + l2;
                d.Solapes.push_back(o);
                continue;
            }
        }
        if (!grupos.empty()) salida_libre(grupos.back(), *antes);
        Grupo n;
        n.Izquierda = c.Izquierda;
        n.Giro.Lado = c.Izquierda ? -1 : 0;
        entrada_libre(n, c);
        grupos.push_back(n);
    }
    if (!grupos.empty()) {
        salida_libre(grupos.back(), curvas.back());
        grupos.back().Hasta = Sin_Limite;
    }

    // Every knot, and every crossing of a way in and a way out, is where a side may change its
    // slope.
    for (const Grupo& g : grupos) {
        for (const Quiebros* q : {&g.Entra_Ext, &g.Entra_Int, &g.Sale_Ext, &g.Sale_Int})
            for (const double v : q->X) estaciones.push_back({v, false});
        cruces(g.Entra_Ext, g.Sale_Ext, estaciones);
        cruces(g.Entra_Int, g.Sale_Int, estaciones);
    }
    std::sort(estaciones.begin(), estaciones.end(), [](const Estacion& u, const Estacion& v) { return u.PK < v.PK; });
    std::vector<Estacion> e;
    for (const Estacion& v : estaciones) {
        if (!(v.PK >= inicio && v.PK <= fin)) continue;
        if (!e.empty() && e.back().PK == v.PK) e.back().Fija = e.back().Fija || v.Fija;
        else e.push_back(v);
    }
    // Each station takes the value from it on, the end of the axis the value it is reached with: a
    // curve that ends there with no room for its way out holds its superelevation to the end.
    std::vector<double> izq(e.size()), dch(e.size());
    for (size_t i = 0; i < e.size(); ++i) pendientes(grupos, P, B, e[i].PK, e[i].PK == fin, izq[i], dch[i]);
    // A station says nothing the line does not when both sides run straight through it from the
    // last station kept to the next one, and through the stations left out between them (two
    // crossings a rounding apart are not each left out for lying on the line through the other).
    auto en_linea = [&](const std::vector<double>& y, size_t a, size_t i) {
        for (size_t j = a + 1; j <= i; ++j) {
            const double t = (e[j].PK - e[a].PK) / (e[i + 1].PK - e[a].PK);
            if (std::fabs(y[a] + (y[i + 1] - y[a]) * t - y[j]) > 1e-9) return false;
        }
        return true;
    };
    size_t guardada = 0;
    for (size_t i = 0; i < e.size(); ++i) {
        if (!e[i].Fija && i > 0 && i + 1 < e.size() && en_linea(izq, guardada, i) && en_linea(dch, guardada, i)) continue;
        guardada = i;
        d.PK_Izq.push_back(e[i].PK);
        d.Izq.push_back(izq[i]);
        d.PK_Dch.push_back(e[i].PK);
        d.Dch.push_back(dch[i]);
    }
    for (const Grupo& g : grupos) d.Giros.push_back(g.Giro);
    // The listing's points: the ends of the axis and each group's, on the axis.
    Puntos_PK r;
    for (const Grupo& g : grupos) singulares_grupo(g, s, r);
    d.Singulares.Anade(inicio, s.Etiqueta[1]);
    for (int32_t i = 1; i <= r.N(); ++i)
        if (r.PK[size_t(i)] >= inicio && r.PK[size_t(i)] <= fin) d.Singulares.Anade(r.PK[size_t(i)], r.Etiqueta[size_t(i)]);
    d.Singulares.Anade(fin, s.Etiqueta[size_t(k)]);
    d.N = int32_t(d.PK_Dch.size()) - 1;
    d.Indexa();
    return d;
}

} // namespace qlm
