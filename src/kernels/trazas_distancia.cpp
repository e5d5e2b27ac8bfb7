#include "kernels/trazas_distancia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

namespace qlm {

namespace {

constexpr double Pi_td = std::numbers::pi;
constexpr double Inf_td = std::numeric_limits<double>::infinity();
// An arc that strays from its chord by less than this is a straight.
constexpr double Flecha_Recta_td = 1e-9;
// How exact the largest distance is as a share of itself, besides the metres asked.
constexpr double Relativo_td = 1e-9;

struct P2_td {
    double x = 0, y = 0;
};

bool finita_td(const Traza_Pieza& p) {
    return std::isfinite(p.X0) && std::isfinite(p.Y0) && std::isfinite(p.X1) && std::isfinite(p.Y1) &&
           (!p.Es_Arco() || (std::isfinite(p.CX) && std::isfinite(p.CY) && std::isfinite(p.R) && std::isfinite(p.Giro)));
}

// The turn from an arc's start to the direction `ang` from its centre, in the arc's sense, in [0, 2π).
double desde_inicio_td(const Traza_Pieza& p, double ang) {
    double d = std::fmod((ang - p.Angulo) * (p.Giro > 0 ? 1 : -1), 2 * Pi_td);
    if (d < 0) d += 2 * Pi_td;
    return d;
}

// Each t strictly between ta and tb where the arc's direction from its centre is `base` (give or
// take whole turns).
template <class F>
void angulos_td(const Traza_Pieza& p, double ta, double tb, double base, const F& f) {
    const double a = p.Angulo + p.Giro * ta, b = p.Angulo + p.Giro * tb;
    const double lo = std::min(a, b), hi = std::max(a, b);
    const double k0 = std::ceil((lo - base) / (2 * Pi_td)), k1 = std::floor((hi - base) / (2 * Pi_td));
    for (double k = k0; k <= k1 && k < k0 + 4; ++k) {
        const double t = (base + 2 * Pi_td * k - p.Angulo) / p.Giro;
        if (t > ta && t < tb) f(t);
    }
}

P2_td punto_td(const Traza_Pieza& p, double t) {
    P2_td r;
    Traza_Punto(p, t, r.x, r.y);
    return r;
}

struct Rango_td {
    double lo = Inf_td, hi = -Inf_td;
    void pon(double v) { lo = std::min(lo, v), hi = std::max(hi, v); }
};

// The range of <P(t) - q, n> over the stretch: at its ends, and where an arc runs along n or
// against it.
Rango_td lineal_td(const Traza_Pieza& p, double ta, double tb, P2_td q, P2_td n) {
    Rango_td r;
    const auto en = [&](double t) {
        const P2_td x = punto_td(p, t);
        r.pon((x.x - q.x) * n.x + (x.y - q.y) * n.y);
    };
    en(ta), en(tb);
    if (p.Es_Arco()) {
        const double b = std::atan2(n.y, n.x);
        angulos_td(p, ta, tb, b, en);
        angulos_td(p, ta, tb, b + Pi_td, en);
    }
    return r;
}

// The range of |P(t) - q| over the stretch: at its ends, and where the piece comes nearest to q
// or, on an arc, goes farthest.
Rango_td distancia_td(const Traza_Pieza& p, double ta, double tb, P2_td q) {
    Rango_td r;
    const auto en = [&](double t) {
        const P2_td x = punto_td(p, t);
        r.pon(std::hypot(x.x - q.x, x.y - q.y));
    };
    en(ta), en(tb);
    if (p.Es_Arco()) {
        const double b = std::atan2(q.y - p.CY, q.x - p.CX);
        angulos_td(p, ta, tb, b, en);
        angulos_td(p, ta, tb, b + Pi_td, en);
    } else {
        const double dx = p.X1 - p.X0, dy = p.Y1 - p.Y0, l2 = dx * dx + dy * dy;
        if (l2 > 0) {
            const double t = ((q.x - p.X0) * dx + (q.y - p.Y0) * dy) / l2;
            if (t > ta && t < tb) en(t);
        }
    }
    return r;
}

// Each t strictly between ta and tb where the piece crosses the line through q square to m.
template <class F>
void cruces_td(const Traza_Pieza& p, double ta, double tb, P2_td q, P2_td m, const F& f) {
    if (!p.Es_Arco()) {
        const P2_td a = punto_td(p, ta), b = punto_td(p, tb);
        const double va = (a.x - q.x) * m.x + (a.y - q.y) * m.y, vb = (b.x - q.x) * m.x + (b.y - q.y) * m.y;
        if ((va < 0 && vb > 0) || (va > 0 && vb < 0)) f(ta + (tb - ta) * va / (va - vb));
        return;
    }
    // <C + R u(θ) - q, m> = 0: cos(θ - β) = -<C - q, m> / R.
    const double k = -((p.CX - q.x) * m.x + (p.CY - q.y) * m.y) / p.R;
    if (!(std::fabs(k) <= 1)) return;
    const double al = std::acos(k), b = std::atan2(m.y, m.x);
    angulos_td(p, ta, tb, b + al, f);
    angulos_td(p, ta, tb, b - al, f);
}

// What the nearest point of piece q is for a point: on its line or circle, or one of its ends.
enum class Regimen_td { Linea, Circulo, Inicio, Fin };

Regimen_td regimen_td(const Traza_Pieza& q, P2_td x) {
    if (!q.Es_Arco()) {
        const double dx = q.X1 - q.X0, dy = q.Y1 - q.Y0, l2 = dx * dx + dy * dy;
        const double u = (x.x - q.X0) * dx + (x.y - q.Y0) * dy;
        if (!(l2 > 0) || u < 0) return Regimen_td::Inicio;
        return u > l2 ? Regimen_td::Fin : Regimen_td::Linea;
    }
    const double d = desde_inicio_td(q, std::atan2(x.y - q.CY, x.x - q.CX)), g = std::fabs(q.Giro);
    if (d <= g) return Regimen_td::Circulo;
    // Beyond the arc, the end whose direction lies nearer.
    return d < g + (2 * Pi_td - g) / 2 ? Regimen_td::Fin : Regimen_td::Inicio;
}

// The largest distance to piece q over a stretch of p where the nearest point of q is of one kind.
double mayor_td(const Traza_Pieza& p, double ta, double tb, const Traza_Pieza& q, Regimen_td r) {
    switch (r) {
    case Regimen_td::Linea: {
        const double dx = q.X1 - q.X0, dy = q.Y1 - q.Y0, l = std::hypot(dx, dy);
        const Rango_td v = lineal_td(p, ta, tb, {q.X0, q.Y0}, {-dy / l, dx / l});
        return std::max(std::fabs(v.lo), std::fabs(v.hi));
    }
    case Regimen_td::Circulo: {
        const Rango_td v = distancia_td(p, ta, tb, {q.CX, q.CY});
        return std::max(std::fabs(v.lo - q.R), std::fabs(v.hi - q.R));
    }
    case Regimen_td::Inicio: return distancia_td(p, ta, tb, {q.X0, q.Y0}).hi;
    case Regimen_td::Fin: return distancia_td(p, ta, tb, {q.X1, q.Y1}).hi;
    }
    return Inf_td;
}

// The largest distance from the stretch ta..tb of p to piece q, exact: the stretch is cut where it
// crosses the lines that part the kinds of nearest point of q (square to a straight at its ends;
// through an arc's centre along its ends and along the middle of what it leaves of the circle),
// and each part is taken at its extremes.
double hasta_pieza_td(const Traza_Pieza& p, double ta, double tb, const Traza_Pieza& q) {
    std::array<double, 40> cortes{};
    size_t n = 0;
    cortes[n++] = ta;
    const auto corta = [&](double t) {
        if (n < cortes.size() - 1) cortes[n++] = t;
    };
    if (!q.Es_Arco()) {
        const double dx = q.X1 - q.X0, dy = q.Y1 - q.Y0, l = std::hypot(dx, dy);
        if (l > 0) {
            cruces_td(p, ta, tb, {q.X0, q.Y0}, {dx / l, dy / l}, corta);
            cruces_td(p, ta, tb, {q.X1, q.Y1}, {dx / l, dy / l}, corta);
        }
    } else {
        const double s = q.Giro > 0 ? 1 : -1, g = std::fabs(q.Giro);
        for (const double a : {q.Angulo, q.Angulo + q.Giro, q.Angulo + q.Giro + s * (2 * Pi_td - g) / 2})
            cruces_td(p, ta, tb, {q.CX, q.CY}, {-std::sin(a), std::cos(a)}, corta);
    }
    cortes[n++] = tb;
    std::sort(cortes.begin(), cortes.begin() + long(n));
    double mayor = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const double u = cortes[i], v = cortes[i + 1];
        if (!(v > u) && n > 2) continue;
        mayor = std::max(mayor, mayor_td(p, u, v, q, regimen_td(q, punto_td(p, (u + v) / 2))));
    }
    return mayor;
}

// The direction in which a piece runs at its start (`fin` false) or its end.
P2_td rumbo_td(const Traza_Pieza& q, bool fin) {
    if (!q.Es_Arco()) {
        const double dx = q.X1 - q.X0, dy = q.Y1 - q.Y0, l = std::hypot(dx, dy);
        return l > 0 ? P2_td{dx / l, dy / l} : P2_td{};
    }
    const double a = q.Angulo + (fin ? q.Giro : 0), s = q.Giro > 0 ? 1 : -1;
    return {-s * std::sin(a), s * std::cos(a)};
}

// Where the stretch ta..tb of p crosses the line square to two pieces where one ends and the other
// begins (on either side of it each is the nearer, where the curve runs on through them), nearest
// the middle of the stretch; -1 where they do not meet or it does not cross.
double junta_td(const Traza_Pieza& p, double ta, double tb, const Traza_Pieza& q1, const Traza_Pieza& q2) {
    const auto cerca = [](double x0, double y0, double x1, double y1) {
        return std::fabs(x1 - x0) <= 1e-6 && std::fabs(y1 - y0) <= 1e-6;
    };
    P2_td j, d;
    if (cerca(q1.X1, q1.Y1, q2.X0, q2.Y0)) j = {q1.X1, q1.Y1}, d = rumbo_td(q1, true);
    else if (cerca(q2.X1, q2.Y1, q1.X0, q1.Y0)) j = {q1.X0, q1.Y0}, d = rumbo_td(q1, false);
    else return -1;
    double mejor = -1;
    const double medio = (ta + tb) / 2;
    cruces_td(p, ta, tb, j, d, [&](double t) {
        if (mejor < 0 || std::fabs(t - medio) < std::fabs(mejor - medio)) mejor = t;
    });
    return mejor;
}

} // namespace

Traza_Pieza Traza_Recta(double x0, double y0, double x1, double y1, int32_t dueno) {
    Traza_Pieza p;
    p.X0 = x0, p.Y0 = y0, p.X1 = x1, p.Y1 = y1;
    p.Dueno = dueno;
    return p;
}

Traza_Pieza Traza_Arco(double cx, double cy, double x0, double y0, double giro, int32_t dueno) {
    const double R = std::hypot(x0 - cx, y0 - cy), a = std::atan2(y0 - cy, x0 - cx);
    const double x1 = cx + R * std::cos(a + giro), y1 = cy + R * std::sin(a + giro);
    // 2R sin²(g/4) is what a flat arc leaves from its chord.
    const double s = std::sin(giro / 4);
    if (std::fabs(giro) <= Pi_td && !(2 * R * s * s >= Flecha_Recta_td)) return Traza_Recta(x0, y0, x1, y1, dueno);
    Traza_Pieza p = Traza_Recta(x0, y0, x1, y1, dueno);
    p.CX = cx, p.CY = cy, p.R = R, p.Angulo = a, p.Giro = giro;
    return p;
}

Traza_Pieza Traza_Arco_3P(double x0, double y0, double xm, double ym, double x1, double y1, int32_t dueno) {
    const double ax = xm - x0, ay = ym - y0, bx = x1 - x0, by = y1 - y0;
    const double cruz = ax * by - ay * bx, cuerda = std::hypot(bx, by);
    // The middle point's distance from the chord.
    if (!(std::fabs(cruz) >= Flecha_Recta_td * cuerda)) return Traza_Recta(x0, y0, x1, y1, dueno);
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, d = 2 * cruz;
    const double ux = (by * a2 - ay * b2) / d, uy = (ax * b2 - bx * a2) / d;   // the centre from the start
    const double vx = bx - ux, vy = by - uy;                                   // the end from the centre
    double g = std::atan2(-ux * vy + uy * vx, -ux * vx - uy * vy);
    if (cruz > 0 && g < 0) g += 2 * Pi_td;
    if (cruz < 0 && g > 0) g -= 2 * Pi_td;
    Traza_Pieza p = Traza_Recta(x0, y0, x1, y1, dueno);
    p.CX = x0 + ux, p.CY = y0 + uy, p.R = std::hypot(ux, uy), p.Angulo = std::atan2(-uy, -ux), p.Giro = g;
    return p;
}

double Traza_Largo(const Traza_Pieza& p) { return p.Es_Arco() ? p.R * std::fabs(p.Giro) : std::hypot(p.X1 - p.X0, p.Y1 - p.Y0); }

void Traza_Punto(const Traza_Pieza& p, double t, double& x, double& y) {
    if (t <= 0) {
        x = p.X0, y = p.Y0;
    } else if (t >= 1) {
        x = p.X1, y = p.Y1;
    } else if (p.Es_Arco()) {
        const double a = p.Angulo + p.Giro * t;
        x = p.CX + p.R * std::cos(a), y = p.CY + p.R * std::sin(a);
    } else {
        x = p.X0 + (p.X1 - p.X0) * t, y = p.Y0 + (p.Y1 - p.Y0) * t;
    }
}

double Traza_Cercano(const Traza_Pieza& p, double x, double y) {
    if (p.Es_Arco()) {
        const double d = desde_inicio_td(p, std::atan2(y - p.CY, x - p.CX));
        if (d <= std::fabs(p.Giro)) return d / std::fabs(p.Giro);
        return std::hypot(x - p.X1, y - p.Y1) < std::hypot(x - p.X0, y - p.Y0) ? 1 : 0;
    }
    const double dx = p.X1 - p.X0, dy = p.Y1 - p.Y0, l2 = dx * dx + dy * dy;
    return l2 > 0 ? std::clamp(((x - p.X0) * dx + (y - p.Y0) * dy) / l2, 0.0, 1.0) : 0.0;
}

double Traza_Distancia(const Traza_Pieza& p, double x, double y) {
    if (p.Es_Arco() && regimen_td(p, {x, y}) == Regimen_td::Circulo) return std::fabs(std::hypot(x - p.CX, y - p.CY) - p.R);
    if (p.Es_Arco()) return std::min(std::hypot(x - p.X0, y - p.Y0), std::hypot(x - p.X1, y - p.Y1));
    double px = 0, py = 0;
    Traza_Punto(p, Traza_Cercano(p, x, y), px, py);
    return std::hypot(x - px, y - py);
}

Traza_Pieza Traza_Hasta(const Traza_Pieza& p, double t) {
    t = std::clamp(t, 0.0, 1.0);
    Traza_Pieza r = p;
    Traza_Punto(p, t, r.X1, r.Y1);
    r.Giro = p.Giro * t;
    if (t == 0) r.Giro = 0;
    return r;
}

Traza_Indice::Traza_Indice(std::vector<Traza_Pieza> piezas) : piezas_(std::move(piezas)) {
    std::vector<Nodo> cajas(piezas_.size());
    for (size_t i = 0; i < piezas_.size(); ++i) {
        const Traza_Pieza& p = piezas_[i];
        Nodo& k = cajas[i];
        k.x0 = std::min(p.X0, p.X1), k.x1 = std::max(p.X0, p.X1);
        k.y0 = std::min(p.Y0, p.Y1), k.y1 = std::max(p.Y0, p.Y1);
        // An arc reaches out where it runs through the four main directions.
        if (p.Es_Arco())
            for (int q = 0; q < 4; ++q)
                if (desde_inicio_td(p, q * Pi_td / 2) <= std::fabs(p.Giro)) {
                    const double x = p.CX + p.R * std::cos(q * Pi_td / 2), y = p.CY + p.R * std::sin(q * Pi_td / 2);
                    k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x);
                    k.y0 = std::min(k.y0, y), k.y1 = std::max(k.y1, y);
                }
        // A box that is no number sorts and bounds as the origin; its piece is still measured.
        if (!(std::isfinite(k.x0) && std::isfinite(k.x1) && std::isfinite(k.y0) && std::isfinite(k.y1))) k.x0 = k.x1 = k.y0 = k.y1 = 0;
    }
    orden_.resize(piezas_.size());
    for (size_t i = 0; i < orden_.size(); ++i) orden_[i] = int32_t(i);
    if (!piezas_.empty()) construye(0, int32_t(piezas_.size()), cajas);
}

int32_t Traza_Indice::construye(int32_t desde, int32_t hasta, const std::vector<Nodo>& cajas) {
    constexpr int32_t Hoja = 8;
    const int32_t i = int32_t(nodos_.size());
    nodos_.emplace_back();
    Nodo k;
    k.desde = desde, k.hasta = hasta;
    k.x0 = k.y0 = Inf_td;
    k.x1 = k.y1 = -Inf_td;
    for (int32_t j = desde; j < hasta; ++j) {
        const Nodo& c = cajas[size_t(orden_[size_t(j)])];
        k.x0 = std::min(k.x0, c.x0), k.y0 = std::min(k.y0, c.y0);
        k.x1 = std::max(k.x1, c.x1), k.y1 = std::max(k.y1, c.y1);
    }
    if (hasta - desde > Hoja) {
        // Halved across the longer side at the middle piece: the pieces of a curve that winds or
        // comes back near itself are parted by where they lie, not by their order along it.
        const bool en_x = k.x1 - k.x0 >= k.y1 - k.y0;
        const auto centro = [&](int32_t j) {
            const Nodo& c = cajas[size_t(j)];
            return en_x ? c.x0 + c.x1 : c.y0 + c.y1;
        };
        const int32_t m = desde + (hasta - desde) / 2;
        std::nth_element(orden_.begin() + desde, orden_.begin() + m, orden_.begin() + hasta,
                         [&](int32_t a, int32_t b) { return centro(a) < centro(b); });
        k.izq = construye(desde, m, cajas);
        k.dch = construye(m, hasta, cajas);
    }
    nodos_[size_t(i)] = k;
    return i;
}

double Traza_Indice::Distancia(double x, double y, int32_t* pieza) const {
    double mejor = Inf_td, mejor2 = Inf_td;
    if (pieza) *pieza = 0;
    if (nodos_.empty()) return mejor;
    // Squared distances to the boxes.
    const auto caja = [&](const Nodo& k) {
        const double dx = std::max({k.x0 - x, 0.0, x - k.x1}), dy = std::max({k.y0 - y, 0.0, y - k.y1});
        return dx * dx + dy * dy;
    };
    std::array<int32_t, 128> pila{};
    size_t n = 0;
    pila[n++] = 0;
    while (n > 0) {
        const Nodo& k = nodos_[size_t(pila[--n])];
        if (caja(k) >= mejor2) continue;
        if (k.izq == 0) {
            for (int32_t j = k.desde; j < k.hasta; ++j) {
                const int32_t q = orden_[size_t(j)];
                if (const double d = Traza_Distancia(piezas_[size_t(q)], x, y); d < mejor || (d == mejor && pieza && q < *pieza)) {
                    mejor = d, mejor2 = d * d;
                    if (pieza) *pieza = q;
                }
            }
            continue;
        }
        const double di = caja(nodos_[size_t(k.izq)]), dd = caja(nodos_[size_t(k.dch)]);
        // The nearer child is taken first: pushed last.
        if (di <= dd) {
            if (dd < mejor2) pila[n++] = k.dch;
            if (di < mejor2) pila[n++] = k.izq;
        } else {
            if (di < mejor2) pila[n++] = k.izq;
            if (dd < mejor2) pila[n++] = k.dch;
        }
    }
    return mejor;
}

std::vector<double> Traza_Distancias_Maximas(const std::vector<Traza_Pieza>& piezas, const Traza_Indice& otra, int32_t duenos,
                                             int64_t por_pieza, double exacto) {
    const int64_t tramos = 65536 + std::max<int64_t>(por_pieza, 0) * int64_t(piezas.size());
    const size_t grupos = size_t(std::max(duenos, 0)) + 1;
    std::vector<double> mejor(grupos, 0.0);
    const auto grupo = [&](const Traza_Pieza& p) { return p.Dueno >= 0 && p.Dueno < duenos ? size_t(p.Dueno) : grupos - 1; };
    const auto& qs = otra.Piezas();
    if (qs.empty()) {
        for (const Traza_Pieza& p : piezas) mejor[grupo(p)] = Inf_td;
        return mejor;
    }
    struct Extremo {
        double t = 0, f = 0;
        int32_t j = 0;
    };
    // A stretch of piece k between two points whose distances are known, and a bound from above
    // of the distance over it: the distance to either's nearest piece bounds it, and so does the
    // distance's slope (at most 1).
    struct Tramo_td {
        double cota = 0;
        uint32_t k = 0;
        Extremo a, b;
        bool operator<(const Tramo_td& o) const { return cota < o.cota; }
    };
    const auto mira = [&](const Traza_Pieza& p, double t) {
        Extremo e{t};
        const P2_td x = punto_td(p, t);
        e.f = otra.Distancia(x.x, x.y, &e.j);
        return e;
    };
    const auto tramo = [&](uint32_t k, const Extremo& a, const Extremo& b) {
        const Traza_Pieza& p = piezas[k];
        double cota = (a.f + b.f + (b.t - a.t) * Traza_Largo(p)) / 2;
        const Traza_Pieza &qa = qs[size_t(a.j)], &qb = qs[size_t(b.j)];
        cota = std::min(cota, hasta_pieza_td(p, a.t, b.t, qa));
        if (b.j != a.j) {
            cota = std::min(cota, hasta_pieza_td(p, a.t, b.t, qb));
            // Across the junction of the two, each part bounded by its own piece: as tight as
            // either alone is where the curve runs on past the other's end.
            if (const double t = junta_td(p, a.t, b.t, qa, qb); t > a.t && t < b.t)
                cota = std::min(cota, std::max(hasta_pieza_td(p, a.t, t, qa), hasta_pieza_td(p, t, b.t, qb)));
        }
        return Tramo_td{std::isnan(cota) ? Inf_td : cota, k, a, b};
    };
    // The stretches with the highest bound first, over all the pieces: one whose bound does not
    // reach what its owner already has is left, one whose bound comes within the tolerance of
    // what its ends have is done, and the others are halved. What is left once the halvings
    // allowed are spent counts with its bound.
    std::priority_queue<Tramo_td> cola;
    for (uint32_t k = 0; k < piezas.size(); ++k) {
        const Traza_Pieza& p = piezas[k];
        double& m = mejor[grupo(p)];
        if (!finita_td(p)) {
            m = Inf_td;
            continue;
        }
        const Extremo a = mira(p, 0), b = mira(p, 1);
        m = std::max({m, a.f, b.f});
        cola.push(tramo(k, a, b));
    }
    for (int64_t hechos = 0; !cola.empty();) {
        const Tramo_td x = cola.top();
        cola.pop();
        double& m = mejor[grupo(piezas[x.k])];
        if (!(x.cota > m)) continue;
        if (x.cota - std::max(x.a.f, x.b.f) <= exacto + Relativo_td * x.cota || hechos >= tramos) {
            m = x.cota;
            continue;
        }
        const Extremo c = mira(piezas[x.k], (x.a.t + x.b.t) / 2);
        ++hechos;
        m = std::max(m, c.f);
        cola.push(tramo(x.k, x.a, c));
        cola.push(tramo(x.k, c, x.b));
    }
    return mejor;
}

} // namespace qlm
