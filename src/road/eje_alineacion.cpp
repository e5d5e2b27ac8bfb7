#include "road/eje_alineacion.h"

#include "core/numeros_texto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace qlm::eje_al {


constexpr double Pi_al = 3.14159265358979323846;
// The most one vertex turns: beyond it an arc is split, and a clothoid group is held as arcs.
constexpr double Giro_Arco = 120 * Pi_al / 200;
constexpr double Giro_Grupo = 170 * Pi_al / 200;
// What a chain of arcs may leave between itself and the clothoid it stands for.
constexpr double Flecha_Espiral = 2e-4;

struct V2 {
    double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(V2 a, double k) { return {a.x * k, a.y * k}; }
double escalar(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
double cruz(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
double modulo(V2 a) { return std::hypot(a.x, a.y); }
V2 unidad(V2 a) {
    const double n = modulo(a);
    return n > 0 ? a * (1 / n) : V2{};
}
// A quarter turn to the left.
V2 izquierda(V2 a) { return {-a.y, a.x}; }
// Turned counter-clockwise by `ang` radians.
V2 gira(V2 a, double ang) {
    const double c = std::cos(ang), s = std::sin(ang);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
// The signed turn from direction a to direction b, counter-clockwise positive.
double giro(V2 a, V2 b) { return std::atan2(cruz(a, b), escalar(a, b)); }

// Where the line through p along u meets the line through q along v.
bool corte(V2 p, V2 u, V2 q, V2 v, V2& r) {
    const double d = cruz(u, v);
    if (std::fabs(d) < 1e-12) return false;
    r = p + u * (cruz(q - p, v) / d);
    return true;
}

bool casi(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)) + 1e-9; }

// A spiral in its own frame: from the origin along +x, its curvature (positive to the left)
// changing evenly from k0 to k1 over its length L.
struct Espiral {
    double L = 0, k0 = 0, k1 = 0;
    double rumbo(double s) const { return k0 * s + (k1 - k0) * s * s / (2 * L); }
    // The way from s0 to s1 (the integral of the heading's direction), five-point Gauss–Legendre
    // on pieces of at most two metres.
    V2 tramo(double s0, double s1) const {
        static const double x[5] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
        static const double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                    0.2369268850561891};
        const int n = std::clamp(int(std::ceil((s1 - s0) / 2)), 1, 2000);
        const double h = (s1 - s0) / n;
        V2 r;
        for (int i = 0; i < n; ++i) {
            const double m = s0 + (i + 0.5) * h;
            for (int k = 0; k < 5; ++k) {
                const double t = rumbo(m + x[k] * h / 2);
                r.x += w[k] * h / 2 * std::cos(t);
                r.y += w[k] * h / 2 * std::sin(t);
            }
        }
        return r;
    }
};

// A file element ready for the axis: its ends and their directions, its length, its curvature
// at each end and, for an arc, its centre and radius.
struct Tramo {
    char Tipo = 'L';
    int32_t Indice = 0;                    // in the file's list
    V2 a, b, da, db;
    double L = 0, k0 = 0, k1 = 0;
    V2 c;
    double R = 0;                          // an arc's: from its centre to its start
    double R_Fichero = 0;                  // as the file gives it
    int s = 1;                             // +1 turning left
    Espiral espiral() const { return Espiral{L, k0, k1}; }
    // A point of the element's own frame (along da, to its left) in the plane.
    V2 plano(V2 local) const { return a + da * local.x + izquierda(da) * local.y; }
};

std::vector<Tramo> tramos_de(const LandXML_Alineacion& al) {
    std::vector<Tramo> v;
    for (size_t i = 0; i < al.Elementos.size(); ++i) {
        const LandXML_Elemento& e = al.Elementos[i];
        Tramo t;
        t.Tipo = e.Tipo;
        t.Indice = int32_t(i);
        t.a = {e.X_Ini, e.Y_Ini};
        t.b = {e.X_Fin, e.Y_Fin};
        t.s = e.Horario ? -1 : 1;
        if (e.Tipo == 'L') {
            t.L = modulo(t.b - t.a);
            if (!(t.L > 1e-9)) continue;
            t.da = t.db = unidad(t.b - t.a);
        } else if (e.Tipo == 'C') {
            t.c = {e.X_Centro, e.Y_Centro};
            const V2 ra = t.a - t.c, rb = t.b - t.c;
            t.R = modulo(ra);
            if (!(t.R > 1e-9) || !(modulo(rb) > 1e-9)) continue;
            double ang = giro(ra, rb);
            if (t.s > 0 && ang < 0) ang += 2 * Pi_al;
            if (t.s < 0 && ang > 0) ang -= 2 * Pi_al;
            t.L = t.R * std::fabs(ang);
            if (!(t.L > 1e-9)) continue;
            t.da = unidad(izquierda(ra)) * t.s;
            t.db = unidad(izquierda(rb)) * t.s;
            t.k0 = t.k1 = t.s / t.R;
            t.R_Fichero = e.Radio > 0 ? e.Radio : t.R;
        } else {
            t.L = e.Longitud;
            if (!(t.L > 1e-9) || !(modulo(t.b - t.a) > 1e-9)) continue;
            t.k0 = e.Radio_Ini > 0 ? t.s / e.Radio_Ini : 0;
            t.k1 = e.Radio_Fin > 0 ? t.s / e.Radio_Fin : 0;
            const Espiral sp = t.espiral();
            const V2 pi{e.X_PI, e.Y_PI};
            if (e.Hay_PI && modulo(pi - t.a) > 1e-9) {
                t.da = unidad(pi - t.a);
            } else {
                // The start direction that takes the spiral's own chord onto the file's.
                const V2 f = sp.tramo(0, t.L);
                t.da = gira(unidad(t.b - t.a), -std::atan2(f.y, f.x));
            }
            t.db = gira(t.da, sp.rumbo(t.L));
        }
        v.push_back(t);
    }
    return v;
}

int signo(double k) { return k > 0 ? 1 : k < 0 ? -1 : 0; }

// The clothoid–arc–clothoid group (or clothoid–clothoid) that starts at t[i]: both clothoids
// from and to a straight, of one length, on the arc's radius, turning one way and not too far.
bool grupo(const std::vector<Tramo>& t, size_t i, size_t& fin, double& R) {
    const Tramo& e = t[i];
    if (e.Tipo != 'S' || e.k0 != 0 || e.k1 == 0) return false;
    R = 1 / std::fabs(e.k1);
    const int s = signo(e.k1);
    double giro_total = e.L / R;
    size_t j = i + 1;
    if (j < t.size() && t[j].Tipo == 'C' && t[j].s == s && casi(t[j].R_Fichero, R)) {
        R = t[j].R_Fichero;
        giro_total = e.L / R + t[j].L / R;
        ++j;
    }
    if (j >= t.size()) return false;
    const Tramo& x = t[j];
    if (x.Tipo != 'S' || x.k1 != 0 || x.k0 == 0 || signo(x.k0) != s || !casi(1 / std::fabs(x.k0), R) || !casi(x.L, e.L))
        return false;
    if (giro_total > Giro_Grupo) return false;
    fin = j;
    return true;
}

// The vertex of a curve between the tangent at p0 (along d0) and the tangent at p1 (along d1),
// with the radius that keeps its tangent within both (an arc of radius R when the two are equal).
bool vertice_arco(V2 p0, V2 d0, V2 p1, V2 d1, Alineacion_Vertice& v) {
    V2 q;
    const double delta = std::fabs(giro(d0, d1));
    if (delta < 1e-9 || !corte(p0, d0, p1, d1, q)) return false;
    v.X = q.x, v.Y = q.y;
    v.R = v.L = 0;
    return true;
}

// The tangent length the axis gives a curve of radius R with clothoids of length L at a corner
// that turns `delta` radians.
double tangente_curva(double R, double L, double delta) {
    const double tg = std::tan(delta / 2);
    if (L <= 0) return R * tg;
    double X = 0, Y = 0;
    Clotoide_XY(L, R, X, Y);
    const double tau = L / (2 * R);
    return (Y + R * std::cos(tau)) * tg + X - R * std::sin(tau);
}

// A file's curves that meet with no straight between them share the point where one ends and the
// next begins, within the file's own precision (its coordinates are rounded, and the programs that
// write them leave gaps of a fraction of a millimetre and kinks of a few tenths of a milliradian).
// Beyond this a gap is no junction.
constexpr double Junta_Tolerancia = 0.005;
// What the tangents of two curves that touch may leave unused on their common leg: far below
// the axis computation's micrometre, so that the curves meet there.
constexpr double Margen_Tangente = 1e-7;

// The line on which a curve vertex's tangent is laid: through p along d.
struct Linea {
    V2 p, d;
};

// Where each curved vertex's curve leaves its incoming leg and joins its outgoing one, the
// tangent directions there, and whether it meets the previous curve with no straight between.
struct Ajuste {
    Linea entra, sale;
    bool toca = false;                     // shares its incoming junction with the previous vertex
    bool fijo = false;                     // its radius is the file's (not an arc standing for a clothoid)
};

double tangente_de(const Alineacion_Vertice& x, double delta) { return tangente_curva(x.R, x.L, delta); }

// The turn of the legs at vertex i.
double giro_en(const std::vector<Alineacion_Vertice>& v, size_t i) {
    const V2 P{v[i].X, v[i].Y}, A{v[i - 1].X, v[i - 1].Y}, B{v[i + 1].X, v[i + 1].Y};
    return std::fabs(giro(P - A, B - P));
}

bool curvo(const Alineacion_Vertice& x) { return x.R > 0 || x.Aproximado; }

// Lays each curved vertex where its two tangent lines meet.
void coloca(std::vector<Alineacion_Vertice>& v, const std::vector<Ajuste>& aj) {
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        if (!curvo(v[i])) continue;
        V2 q;
        if (corte(aj[i].entra.p, aj[i].entra.d, aj[i].sale.p, aj[i].sale.d, q)) v[i].X = q.x, v[i].Y = q.y;
    }
}

// Solves the square system A x = r (n × n, by rows) with partial pivoting; false when singular.
bool resuelve(std::vector<double>& A, std::vector<double>& r, size_t n) {
    for (size_t c = 0; c < n; ++c) {
        size_t m = c;
        for (size_t f = c + 1; f < n; ++f)
            if (std::fabs(A[f * n + c]) > std::fabs(A[m * n + c])) m = f;
        if (!(std::fabs(A[m * n + c]) > 1e-300)) return false;
        if (m != c) {
            for (size_t q = 0; q < n; ++q) std::swap(A[c * n + q], A[m * n + q]);
            std::swap(r[c], r[m]);
        }
        for (size_t f = c + 1; f < n; ++f) {
            const double k = A[f * n + c] / A[c * n + c];
            if (k == 0) continue;
            for (size_t q = c; q < n; ++q) A[f * n + q] -= k * A[c * n + q];
            r[f] -= k * r[c];
        }
    }
    for (size_t c = n; c-- > 0;) {
        double t = r[c];
        for (size_t q = c + 1; q < n; ++q) t -= A[c * n + q] * r[q];
        r[c] = t / A[c * n + c];
    }
    return true;
}

// Runs of curves of the file's own radius that meet one another: the lines they share are moved
// and turned a little about their junctions until each common leg is exactly as long as the two
// tangents laid on it (the least movement that does it, Gauss–Newton). A run the file's own
// geometry cannot hold without moving more than Junta_Tolerancia is left as it was, and the
// radii below make room.
void junta_fijos(std::vector<Alineacion_Vertice>& v, std::vector<Ajuste>& aj) {
    for (size_t a = 1; a + 1 < v.size();) {
        if (!(aj[a].fijo && curvo(v[a]))) {
            ++a;
            continue;
        }
        size_t b = a;
        while (b + 2 < v.size() && aj[b + 1].toca && aj[b + 1].fijo && curvo(v[b + 1])) ++b;
        const size_t n = b - a;            // the lines shared inside the run: line j between a + j and a + j + 1
        if (n == 0 || n > 200) {
            a = b + 1;
            continue;
        }
        const std::vector<Alineacion_Vertice> v0(v.begin(), v.end());
        const std::vector<Ajuste> aj0(aj.begin(), aj.end());
        std::vector<double> escala(n);
        for (size_t j = 0; j < n; ++j)
            escala[j] = std::max(1.0, modulo(V2{v[a + j + 1].X - v[a + j].X, v[a + j + 1].Y - v[a + j].Y}));
        // The parameters: each line's shift along its normal and its turn about its junction
        // (times the leg's length, so both are metres).
        std::vector<double> p(2 * n, 0.0);
        const auto pon = [&](const std::vector<double>& q) {
            for (size_t j = 0; j < n; ++j) {
                const size_t k = a + j;
                const Linea& l0 = aj0[k].sale;
                const Linea l{l0.p + izquierda(l0.d) * q[2 * j], gira(l0.d, q[2 * j + 1] / escala[j])};
                aj[k].sale = aj[k + 1].entra = l;
            }
            coloca(v, aj);
        };
        const auto residuos = [&](std::vector<double>& r) {
            double peor = 0;
            for (size_t j = 0; j < n; ++j) {
                const size_t k = a + j;
                const double pierna = escalar(V2{v[k + 1].X - v[k].X, v[k + 1].Y - v[k].Y}, aj[k].sale.d);
                r[j] = tangente_de(v[k], giro_en(v, k)) + tangente_de(v[k + 1], giro_en(v, k + 1)) - pierna;
                peor = std::max(peor, std::fabs(r[j]));
            }
            return peor;
        };
        std::vector<double> r(n), r1(n), J(n * 2 * n);
        bool hecho = false;
        for (int vuelta = 0; vuelta < 12; ++vuelta) {
            pon(p);
            const double peor = residuos(r);
            if (!std::isfinite(peor)) break;
            if (peor < 3e-7) {
                hecho = true;
                break;
            }
            constexpr double h = 1e-6;
            for (size_t c = 0; c < 2 * n; ++c) {
                std::vector<double> q = p;
                q[c] += h;
                pon(q);
                residuos(r1);
                for (size_t f = 0; f < n; ++f) J[f * 2 * n + c] = (r1[f] - r[f]) / h;
            }
            // The least step that zeroes the residuals: J^T (J J^T)^-1 r.
            std::vector<double> M(n * n, 0.0), l = r;
            for (size_t f = 0; f < n; ++f)
                for (size_t g = 0; g < n; ++g)
                    for (size_t c = 0; c < 2 * n; ++c) M[f * n + g] += J[f * 2 * n + c] * J[g * 2 * n + c];
            if (!resuelve(M, l, n)) break;
            for (size_t c = 0; c < 2 * n; ++c) {
                double d = 0;
                for (size_t f = 0; f < n; ++f) d += J[f * 2 * n + c] * l[f];
                p[c] -= d;
            }
        }
        // How far the run's vertices went: the curves move about as much.
        double movido = 0;
        for (size_t k = a; k <= b && hecho; ++k) movido = std::max(movido, std::hypot(v[k].X - v0[k].X, v[k].Y - v0[k].Y) * giro_en(v, k));
        if (!hecho || !(movido <= Junta_Tolerancia)) {
            std::copy(v0.begin(), v0.end(), v.begin());
            std::copy(aj0.begin(), aj0.end(), aj.begin());
        }
        a = b + 1;
    }
}

// The room on the leg from vertex i towards its neighbour j (= i ± 1) that vertex i's tangent may
// take. Where the two curves touch: the whole leg but the neighbour's tangent when the neighbour
// keeps the file's radius; else, for an arc standing for a clothoid, up to the shared junction,
// and for a curve of the file's radius a little past it (the arcs beside it make room). Where a
// straight lies between: an arc standing for a clothoid up to the file's junction, a curve of the
// file's radius up to the corner or end, or halfway along the straight to the next curve.
double sitio(const std::vector<Alineacion_Vertice>& v, const std::vector<Ajuste>& aj, size_t i, size_t j) {
    const V2 P{v[i].X, v[i].Y}, Q{v[j].X, v[j].Y};
    const bool toca = j > i ? aj[j].toca : aj[i].toca;
    const V2 J = j > i ? aj[i].sale.p : aj[i].entra.p;
    const bool extremo = j == 0 || j + 1 == v.size();
    if (toca) {
        if (aj[j].fijo) return modulo(Q - P) - tangente_de(v[j], giro_en(v, j)) - Margen_Tangente;
        if (!aj[i].fijo) return modulo(J - P) - Margen_Tangente;
        return modulo(J - P) + std::min(Junta_Tolerancia, modulo(Q - J) / 2);
    }
    if (!aj[i].fijo) return modulo(J - P);
    if (extremo || !curvo(v[j])) return modulo(Q - P);
    const V2 K = j > i ? aj[j].entra.p : aj[j].sale.p;
    return modulo(J - P) + std::max(0.0, modulo(Q - P) - modulo(J - P) - modulo(Q - K)) / 2;
}

// The radii. A curve keeps the file's radius (and clothoid length) where its tangent fits the
// room its legs leave; an arc standing for a clothoid takes the radius that fills the room it
// has, less a hair. A curve of the file's radius that still does not fit takes the largest that
// does and is counted in `cambiados`.
void radios_que_caben(std::vector<Alineacion_Vertice>& v, const std::vector<Ajuste>& aj) {
    for (int pasada = 0; pasada < 2; ++pasada) {
        for (size_t i = 1; i + 1 < v.size(); ++i) {
            Alineacion_Vertice& x = v[i];
            if (!curvo(x) || aj[i].fijo != (pasada == 0)) continue;
            const double delta = giro_en(v, i);
            if (delta < 1e-12) continue;
            const double maximo = std::min(sitio(v, aj, i, i - 1), sitio(v, aj, i, i + 1));
            if (x.R > 0 && tangente_curva(x.R, x.L, delta) <= maximo + 5e-7) continue;
            if (!(maximo > 0)) continue;
            if (x.L <= 0) {
                x.R = maximo / std::tan(delta / 2);
                continue;
            }
            // Clothoids: the tangent grows with the radius; the clothoids must leave room for the
            // arc (L / R below the turn).
            double bajo = x.L / delta, alto = x.R;
            if (!(tangente_curva(bajo, x.L, delta) < maximo)) continue;
            for (int k = 0; k < 100; ++k) {
                const double m = (bajo + alto) / 2;
                (tangente_curva(m, x.L, delta) <= maximo ? bajo : alto) = m;
            }
            x.R = bajo;
        }
    }
}

// Curves that begin or end the alignment: its first and last vertices are where the file's curve
// begins or ends, moved along the tangent to where the axis's curve does.
void extremos(std::vector<Alineacion_Vertice>& v, const std::vector<Ajuste>& aj) {
    if (v.size() < 3) return;
    const auto ajusta = [&](size_t extremo, size_t i) {
        if (!curvo(v[i]) || !aj[i].fijo) return;
        const V2 E{v[extremo].X, v[extremo].Y}, P{v[i].X, v[i].Y};
        const Linea& l = extremo == 0 ? aj[i].entra : aj[i].sale;
        if (modulo(E - l.p) > Junta_Tolerancia) return;
        const double T = tangente_de(v[i], giro_en(v, i));
        if (std::fabs(T - modulo(E - P)) > Junta_Tolerancia) return;
        const V2 q = P + unidad(E - P) * T;
        v[extremo].X = q.x, v[extremo].Y = q.y;
    };
    ajusta(0, 1);
    ajusta(v.size() - 1, v.size() - 2);
}

QString numero_codigo(double v) {
    if (std::fabs(v * 1000 - std::round(v * 1000)) < 1e-6) return Formato_Num(v, 3);
    QString t = Formato_Num(v, 9);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    return t;
}

QString codigo(double R, double L) {
    QString t = QStringLiteral("R=") + numero_codigo(R);
    if (L > 0) t += QStringLiteral("L=") + numero_codigo(L);
    return t;
}

Alineacion_Vertices a_vertices(const LandXML_Alineacion& al) {
    Alineacion_Vertices r;
    const std::vector<Tramo> t = tramos_de(al);
    if (t.empty()) return r;
    auto& v = r.Vertices;
    std::vector<Ajuste> aj(1);
    bool tras_recta = true;                // no curve since the last straight or corner
    const auto curva = [&](const Alineacion_Vertice& x, V2 p0, V2 d0, V2 p1, V2 d1) {
        Ajuste k{{p0, d0}, {p1, d1}};
        k.fijo = !x.Aproximado;
        const Alineacion_Vertice& previo = v.back();
        if (v.size() == 1) k.toca = false;
        else k.toca = !tras_recta && curvo(previo) && modulo(aj.back().sale.p - p0) <= Junta_Tolerancia;
        v.push_back(x);
        aj.push_back(k);
        tras_recta = false;
    };
    v.push_back(Alineacion_Vertice{t.front().a.x, t.front().a.y, 0, 0, t.front().Indice, -1});
    for (size_t i = 0; i < t.size();) {
        const Tramo& g = t[i];
        if (g.Tipo == 'L') {
            // A corner between two straights.
            if (i + 1 < t.size() && t[i + 1].Tipo == 'L' && std::fabs(giro(g.db, t[i + 1].da)) > 1e-9) {
                v.push_back(Alineacion_Vertice{g.b.x, g.b.y, 0, 0, g.Indice, t[i + 1].Indice});
                aj.emplace_back();
            }
            tras_recta = true;
            ++i;
            continue;
        }
        size_t fin = 0;
        double R = 0;
        if (grupo(t, i, fin, R)) {
            V2 q;
            if (corte(g.a, g.da, t[fin].b, t[fin].db, q)) {
                curva(Alineacion_Vertice{q.x, q.y, R, g.L, g.Indice, t[fin].Indice}, g.a, g.da, t[fin].b, t[fin].db);
                i = fin + 1;
                continue;
            }
        }
        if (g.Tipo == 'C') {
            // One vertex per part of at most Giro_Arco.
            const int m = std::max(1, int(std::ceil(g.L / g.R / Giro_Arco - 1e-9)));
            const double paso = g.s * g.L / g.R / m;
            V2 p0 = g.a, d0 = g.da;
            for (int k = 1; k <= m; ++k) {
                const V2 p1 = k == m ? g.b : g.c + gira(g.a - g.c, paso * k);
                const V2 d1 = k == m ? g.db : unidad(izquierda(p1 - g.c)) * g.s;
                Alineacion_Vertice x{0, 0, 0, 0, g.Indice, g.Indice};
                if (vertice_arco(p0, d0, p1, d1, x)) {
                    x.R = g.R_Fichero;
                    curva(x, p0, d0, p1, d1);
                }
                p0 = p1, d0 = d1;
            }
            ++i;
            continue;
        }
        // A clothoid the axis cannot hold: a chain of arcs through points along it, as many as
        // keep the chain within Flecha_Espiral of it (the gap of an arc over a piece of length l
        // is about dk·l²/48, dk the change of curvature along the piece).
        const Espiral sp = g.espiral();
        const double dk = std::fabs(g.k1 - g.k0);
        int m = std::clamp(int(std::ceil(std::cbrt(dk * g.L * g.L / (48 * Flecha_Espiral)))), 1, 64);
        m = std::max(m, int(std::ceil(std::fabs(sp.rumbo(g.L)) / Giro_Arco)));
        V2 p0 = g.a, d0 = g.da, local;
        for (int k = 1; k <= m; ++k) {
            local = local + sp.tramo(g.L * (k - 1) / m, g.L * k / m);
            const V2 p1 = g.plano(local);
            const V2 d1 = gira(g.da, sp.rumbo(g.L * k / m));
            Alineacion_Vertice x{0, 0, 0, 0, g.Indice, g.Indice, true};
            if (!vertice_arco(p0, d0, p1, d1, x)) continue;
            curva(x, p0, d0, p1, d1);
            p0 = p1, d0 = d1;
        }
        ++r.Clotoides_Aproximadas;
        ++i;
    }
    v.push_back(Alineacion_Vertice{t.back().b.x, t.back().b.y, 0, 0, -1, t.back().Indice});
    aj.emplace_back();
    // Curves that touch share one tangent line where they meet: the point halfway between the end
    // of one and the start of the next, the direction halfway between theirs. Both vertices then
    // lie on it and the junction on their common leg.
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        if (!aj[i].toca) continue;
        Linea& s = aj[i - 1].sale;
        Linea& e = aj[i].entra;
        const Linea comun{(s.p + e.p) * 0.5, unidad(s.d + e.d)};
        s = e = comun;
    }
    coloca(v, aj);
    junta_fijos(v, aj);
    extremos(v, aj);
    radios_que_caben(v, aj);
    return r;
}

Eje_Entrada entrada(const Alineacion_Vertices& v, double PK_Inicio) {
    Eje_Entrada e;
    e.Tipo = -3200;
    e.Ajustes.PK_Origen = PK_Inicio;
    e.Ajustes.Etiq_Vert = e.Ajustes.Etiq_Esp = e.Ajustes.Etiq_Tras = e.Ajustes.Dibujar_Trans = QStringLiteral("0");
    for (size_t i = 0; i < v.Vertices.size(); ++i) {
        const Alineacion_Vertice& x = v.Vertices[i];
        e.Vertices.push_back(Eje_Vertice{x.X, x.Y, int32_t(i + 1), x.R > 0 ? codigo(x.R, x.L) : QString()});
    }
    return e;
}

// Points along a curve, and the distance from a point to the nearest of them (the segments between
// the points of one element; the elements are not joined, so a gap between them shows).
class Trazas {
public:
    void nueva() { tramo_ = true; }
    void anade(V2 p) {
        if (!tramo_) {
            a_.push_back(ultimo_);
            b_.push_back(p);
        }
        tramo_ = false;
        ultimo_ = p;
        puntos_.push_back(p);
    }
    const std::vector<V2>& puntos() const { return puntos_; }

    // The segments by cells of a grid, for the near ones; and in blocks of 32 with their boxes,
    // for a point far from all of them (a query looks into the blocks whose box is nearer than the
    // best distance found so far).
    void indexa() {
        bloques_.clear();
        rejilla_.clear();
        largos_.clear();
        for (size_t j = 0; j < a_.size(); ++j) {
            const int64_t x0 = celda(std::min(a_[j].x, b_[j].x)), x1 = celda(std::max(a_[j].x, b_[j].x));
            const int64_t y0 = celda(std::min(a_[j].y, b_[j].y)), y1 = celda(std::max(a_[j].y, b_[j].y));
            if ((x1 - x0 + 1) * (y1 - y0 + 1) > 64) {
                largos_.push_back(j);      // a long segment (an element measured coarsely)
                continue;
            }
            for (int64_t x = x0; x <= x1; ++x)
                for (int64_t y = y0; y <= y1; ++y) rejilla_[clave(x, y)].push_back(j);
        }
        for (size_t i = 0; i < a_.size(); i += 32) {
            Bloque k{i, std::min(a_.size(), i + 32)};
            k.x0 = k.y0 = std::numeric_limits<double>::max();
            k.x1 = k.y1 = std::numeric_limits<double>::lowest();
            for (size_t j = k.desde; j < k.hasta; ++j)
                for (V2 p : {a_[j], b_[j]}) {
                    k.x0 = std::min(k.x0, p.x), k.y0 = std::min(k.y0, p.y);
                    k.x1 = std::max(k.x1, p.x), k.y1 = std::max(k.y1, p.y);
                }
            bloques_.push_back(k);
        }
        // An element of one point (a lone point) counts as a segment of no length.
        if (a_.empty() && !puntos_.empty()) {
            a_.push_back(puntos_.front());
            b_.push_back(puntos_.front());
            indexa();
        }
    }

    double distancia(V2 p) const {
        double mejor = std::numeric_limits<double>::max();
        // Squared distances while looking; the root of the best at the end.
        const auto segmento = [&](size_t j) {
            const double dx = b_[j].x - a_[j].x, dy = b_[j].y - a_[j].y;
            const double px = p.x - a_[j].x, py = p.y - a_[j].y;
            const double l2 = dx * dx + dy * dy;
            const double u = l2 > 0 ? std::clamp((px * dx + py * dy) / l2, 0.0, 1.0) : 0.0;
            const double ex = px - dx * u, ey = py - dy * u;
            mejor = std::min(mejor, ex * ex + ey * ey);
        };
        for (size_t j : largos_) segmento(j);
        // Rings of cells about the point's own: what lies beyond ring r is at least r cells away.
        const int64_t cx = celda(p.x), cy = celda(p.y);
        const auto mira_celda = [&](int64_t x, int64_t y) {
            const auto it = rejilla_.find(clave(x, y));
            if (it != rejilla_.end())
                for (size_t j : it->second) segmento(j);
        };
        for (int64_t r = 0; r <= 8; ++r) {
            if (r == 0) mira_celda(cx, cy);
            for (int64_t d = -r; d <= r && r > 0; ++d) {
                mira_celda(cx + d, cy - r), mira_celda(cx + d, cy + r);
                if (d > -r && d < r) mira_celda(cx - r, cy + d), mira_celda(cx + r, cy + d);
            }
            if (mejor <= double(r) * Celda * double(r) * Celda) return std::sqrt(mejor);
        }
        const auto caja = [&](const Bloque& k) {
            const double dx = std::max({k.x0 - p.x, 0.0, p.x - k.x1}), dy = std::max({k.y0 - p.y, 0.0, p.y - k.y1});
            return std::hypot(dx, dy);
        };
        const auto mira = [&](const Bloque& k) {
            for (size_t j = k.desde; j < k.hasta; ++j) segmento(j);
        };
        // The nearest box first, then every box that may hold something nearer.
        size_t primero = 0;
        double d0 = std::numeric_limits<double>::max();
        for (size_t i = 0; i < bloques_.size(); ++i)
            if (const double d = caja(bloques_[i]); d < d0) d0 = d, primero = i;
        if (bloques_.empty()) return std::sqrt(mejor);
        mira(bloques_[primero]);
        for (size_t i = 0; i < bloques_.size(); ++i)
            if (i != primero && caja(bloques_[i]) < std::sqrt(mejor)) mira(bloques_[i]);
        return std::sqrt(mejor);
    }

private:
    struct Bloque {
        size_t desde = 0, hasta = 0;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    static constexpr double Celda = 0.5;   // metres
    static int64_t celda(double v) { return int64_t(std::clamp(std::floor(v / Celda), -1e9, 1e9)); }
    static int64_t clave(int64_t x, int64_t y) { return x * 4'000'000'001LL + y; }
    std::vector<V2> puntos_, a_, b_;
    std::vector<Bloque> bloques_;
    std::unordered_map<int64_t, std::vector<size_t>> rejilla_;
    std::vector<size_t> largos_;
    V2 ultimo_;
    bool tramo_ = true;
};

// The step that keeps the chord of a curve of radius R within ten micrometres of it.
double paso_radio(double R) { return R > 0 ? std::clamp(std::sqrt(8e-5 * R), 0.01, 0.5) : 0.5; }

// The points of an element of length l at that step, at most 20000 (a damaged file's element
// thousands of kilometres long is measured coarsely rather than without end).
int muestras(double l, double paso) {
    const double n = std::ceil(l / paso);
    return n >= 1 ? int(std::min(n, 20000.0)) : 1;
}

void traza_recta(Trazas& z, V2 a, V2 b) {
    z.nueva();
    const int n = muestras(modulo(b - a), 0.5);
    for (int i = 0; i <= n; ++i) z.anade(a + (b - a) * (double(i) / n));
}

// From a about c through `ang` radians (counter-clockwise positive).
void traza_arco(Trazas& z, V2 c, V2 a, double ang) {
    z.nueva();
    const double R = modulo(a - c);
    const int n = muestras(R * std::fabs(ang), paso_radio(R));
    for (int i = 0; i <= n; ++i) z.anade(c + gira(a - c, ang * i / n));
}

void traza_espiral(Trazas& z, V2 a, V2 da, const Espiral& sp) {
    z.nueva();
    const double k = std::max(std::fabs(sp.k0), std::fabs(sp.k1));
    const int n = muestras(sp.L, paso_radio(k > 0 ? 1 / k : 0));
    V2 local;
    z.anade(a);
    for (int i = 1; i <= n; ++i) {
        local = local + sp.tramo(sp.L * (i - 1) / n, sp.L * i / n);
        z.anade(a + da * local.x + izquierda(da) * local.y);
    }
}

// The turn from a to b about c in the sense s (+1 counter-clockwise).
double barrido(V2 c, V2 a, V2 b, int s) {
    double ang = giro(a - c, b - c);
    if (s > 0 && ang < 0) ang += 2 * Pi_al;
    if (s < 0 && ang > 0) ang -= 2 * Pi_al;
    return ang;
}

double desviacion(const LandXML_Alineacion& al, const Eje_Resultado& eje) {
    Trazas fichero, calculado;
    for (const Tramo& t : tramos_de(al)) {
        if (t.Tipo == 'L') traza_recta(fichero, t.a, t.b);
        else if (t.Tipo == 'C') traza_arco(fichero, t.c, t.a, t.s * t.L / t.R);
        else traza_espiral(fichero, t.a, t.da, t.espiral());
    }
    const Tabla_Elementos_Datos& el = eje.Elementos;
    for (int32_t i = 1; i <= el.N; ++i) {
        const Elemento_Eje& e = el.Fila[i];
        const V2 a{e.X_Ini, e.Y_Ini}, b{e.X_Fin, e.Y_Fin}, pi{e.X_PI, e.Y_PI};
        const int s = e.Radio < 0 ? -1 : 1;
        const double R = std::fabs(e.Radio);
        if (e.Tipo == u"Recta") {
            traza_recta(calculado, a, b);
        } else if (e.Tipo == u"Arco") {
            const V2 c{e.X_Centro, e.Y_Centro};
            traza_arco(calculado, c, a, barrido(c, a, b, s));
        } else if ((e.Tipo == u"ClotoideE" || e.Tipo == u"ClotoideS") && R > 0 && e.Longitud > 0) {
            const bool entrada = e.Tipo == u"ClotoideE";
            traza_espiral(calculado, a, unidad(pi - a), Espiral{e.Longitud, entrada ? 0 : s / R, entrada ? s / R : 0});
        }
    }
    if (fichero.puntos().empty() || calculado.puntos().empty())
        return fichero.puntos().empty() && calculado.puntos().empty() ? 0 : std::numeric_limits<double>::infinity();
    fichero.indexa();
    calculado.indexa();
    double d = 0;
    for (V2 p : fichero.puntos()) d = std::max(d, calculado.distancia(p));
    for (V2 p : calculado.puntos()) d = std::max(d, fichero.distancia(p));
    for (int32_t i = 1; i <= eje.Estaciones.N; ++i) {
        const Estacion_Eje& e = eje.Estaciones.Fila[i];
        d = std::max(d, fichero.distancia(V2{e.X, e.Y}));
    }
    return d;
}

} // namespace qlm::eje_al

namespace qlm {

// The work is done in a namespace of its own: the build joins sources, and the short names of
// these helpers must meet no other file's.
QString Alineacion_Codigo(double R, double L) { return eje_al::codigo(R, L); }
Alineacion_Vertices Alineacion_a_Vertices(const LandXML_Alineacion& a) { return eje_al::a_vertices(a); }
Eje_Entrada Alineacion_Entrada(const Alineacion_Vertices& v, double PK_Inicio) { return eje_al::entrada(v, PK_Inicio); }
double Alineacion_Desviacion(const LandXML_Alineacion& a, const Eje_Resultado& eje) { return eje_al::desviacion(a, eje); }

} // namespace qlm
