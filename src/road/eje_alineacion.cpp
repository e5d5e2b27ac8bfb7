#include "road/eje_alineacion.h"

#include "core/numeros_texto.h"
#include "kernels/trazas_distancia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qlm::eje_al {


constexpr double Pi_al = 3.14159265358979323846;
// The most one vertex turns: beyond it an arc is split, and a clothoid group is held as arcs.
constexpr double Giro_Arco = 120 * Pi_al / 200;
constexpr double Giro_Grupo = 170 * Pi_al / 200;
// What a chain of arcs may leave between itself and the clothoid it stands for, and the most arcs
// it has.
constexpr double Flecha_Espiral = 2e-4;
constexpr int Arcos_Espiral = 4096;
// The most arcs the clothoids of one alignment take together: so many, and so many an element.
constexpr double Arcos_Alineacion = 2048, Arcos_Elemento = 64;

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

// The turn from a to b about c in the sense s (+1 counter-clockwise).
double barrido(V2 c, V2 a, V2 b, int s) {
    double ang = giro(a - c, b - c);
    if (s > 0 && ang < 0) ang += 2 * Pi_al;
    if (s < 0 && ang > 0) ang -= 2 * Pi_al;
    return ang;
}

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
    // on pieces of at most two metres, and no more than `trozos` of them.
    V2 tramo(double s0, double s1, int trozos = 2000) const {
        static const double x[5] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
        static const double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                    0.2369268850561891};
        const int n = std::clamp(int(std::ceil((s1 - s0) / 2)), 1, trozos);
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
    double escala = 1;                     // of a clothoid laid between two given points
    double Quiebro = 0;                    // the file's turn where it meets the previous element
    double Duda_a = 0, Duda_b = 0;         // how far the rounding of its coordinates may turn da and db
    double Paso = 0;                       // the step its coordinates are written to
    Espiral espiral() const { return Espiral{L, k0, k1}; }
    // A point of the element's own frame (along da, to its left) in the plane.
    V2 plano(V2 local) const { return a + (da * local.x + izquierda(da) * local.y) * escala; }
};

// The longest chord an element of a road may have, in metres.
constexpr double Cuerda_Maxima = 1'000'000;
// How far apart one element's end and the next one's start may lie: far beyond any file's
// rounding or junction tolerance, far short of where a damaged coordinate throws an element.
constexpr double Lejania = 1000;
// How far a spiral's tangent through its PI may turn from the one its chord gives before the PI
// is taken for no tangent of it: far beyond the rounding of any file's lengths and radii.
constexpr double Desvio_PI = 0.01;

// A length for a message: metres with three decimals, or in exponent form beyond any survey's
// reach (a coordinate of 1e308 would otherwise be written with 309 digits).
QString metros(double v) { return std::fabs(v) < 1e12 ? Formato_Num(v, 3) : QString::number(v, 'E', 3); }

// What its own numbers show of an element damaged (a coordinate that is no number, or far from
// where its length or radius puts it); "" for a sound one. Only a contradiction beyond a metre and
// a tenth of the element counts: a file's rounding never comes near it.
QString dano(const LandXML_Elemento& e) {
    if (!e.Rechazo.isEmpty()) return e.Rechazo;
    const V2 a{e.X_Ini, e.Y_Ini}, b{e.X_Fin, e.Y_Fin}, c{e.X_Centro, e.Y_Centro};
    struct Punto_Nombrado {
        double x, y;
        bool hay;
        const char* nombre;
    };
    for (const Punto_Nombrado& p : {Punto_Nombrado{a.x, a.y, true, "su principio"}, Punto_Nombrado{b.x, b.y, true, "su fin"},
                                    Punto_Nombrado{c.x, c.y, e.Tipo == 'C' && e.Hay_Centro, "su centro"},
                                    Punto_Nombrado{e.X_PI, e.Y_PI, e.Hay_PI, "su PI"}})
        if (p.hay && !(std::isfinite(p.x) && std::isfinite(p.y)))
            return QStringLiteral("coordenada no válida en ") + QLatin1String(p.nombre);
    const auto lejos = [](double x, double y) { return !(std::fabs(x - y) <= std::max(1.0, 0.1 * std::fabs(y))); };
    const double cuerda = modulo(b - a);
    if (!std::isfinite(cuerda)) return QStringLiteral("coordenadas no válidas");
    // No chord is longer than its element.
    if (e.Longitud > 0 && cuerda > e.Longitud && lejos(cuerda, e.Longitud))
        return QStringLiteral("su principio y su fin distan ") + metros(cuerda) + QStringLiteral(" m y su longitud es ") +
               metros(e.Longitud);
    if (e.Tipo == 'C' && e.Radio > 0) {
        for (const V2 p : {a, b})
            if (const double r = modulo(p - c); lejos(r, e.Radio))
                return QStringLiteral("su centro dista ") + metros(r) + QStringLiteral(" m de ") +
                       (p.x == a.x && p.y == a.y ? QStringLiteral("su principio") : QStringLiteral("su fin")) +
                       QStringLiteral(" y su radio es ") + metros(e.Radio);
    }
    // No element of a road spans a thousand kilometres: a coordinate so far
    // from the other end is damaged, even where no stated length shows it.
    if (cuerda > Cuerda_Maxima)
        return QStringLiteral("su principio y su fin distan ") + metros(cuerda) + QStringLiteral(" m, más de ") +
               Formato_Num(Cuerda_Maxima / 1000, 0) + QStringLiteral(" km");
    return QString();
}

// An element's length: the file's, or where it gives none (or one beyond any road's) its
// geometry's; not finite when neither is known.
double largo(const LandXML_Elemento& e) {
    if (e.Longitud > 0 && e.Longitud <= Cuerda_Maxima) return e.Longitud;
    const V2 p{e.X_Ini, e.Y_Ini}, q{e.X_Fin, e.Y_Fin}, c{e.X_Centro, e.Y_Centro};
    if (e.Tipo == 'C' && e.Hay_Centro) return modulo(p - c) * std::fabs(barrido(c, p, q, e.Horario ? -1 : 1));
    return modulo(q - p);
}

// The damaged elements of an alignment, with the reason ("" for a sound one): those whose own
// numbers contradict one another, and those that lie far from their neighbours though sound in
// themselves (both ends of a straight thrown thousands of kilometres off, a few hundred apart).
// Where one element's end lies more than Lejania from the next one's start, the element (or the
// run of elements that hang together) on either side whose removal joins what is left again is
// damaged: the elements on both sides of it then meet within Lejania and the length of what lies
// between, and closer than across the gap; the fewest elements are taken out. Elements at either
// end of the alignment, apart from the rest, are damaged when they are one or two and fewer than
// the rest. A gap no removal closes stays as it is (a piece missing from the file), and a gap
// where the file holds an element the reader left out, or one of unknown length, is not judged.
std::vector<QString> danos(const LandXML_Alineacion& al) {
    const auto& el = al.Elementos;
    const size_t n = el.size();
    std::vector<QString> r(n);
    for (size_t i = 0; i < n; ++i) r[i] = dano(el[i]);
    // Prefix sums of the lengths that may lie between two elements; an unknown length (or an
    // element the reader left out before it) counts apart.
    std::vector<double> suma(n + 1, 0.0);
    std::vector<size_t> sin_largo(n + 1, 0), huecos(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const double l = largo(el[i]);
        const bool conocido = std::isfinite(l) && l <= Cuerda_Maxima;
        suma[i + 1] = suma[i] + (conocido ? l : 0);
        sin_largo[i + 1] = sin_largo[i] + (conocido ? 0 : 1);
        huecos[i + 1] = huecos[i] + (el[i].Tras_Omitido ? 1 : 0);
    }
    const auto distancia = [&](size_t a, size_t b) { return modulo(V2{el[b].X_Ini - el[a].X_Fin, el[b].Y_Ini - el[a].Y_Fin}); };
    // Whether the end of a and the start of b (a before b) lie too far apart for what lies between.
    const auto lejanos = [&](size_t a, size_t b) {
        if (huecos[b + 1] - huecos[a + 1] > 0 || sin_largo[b] - sin_largo[a + 1] > 0) return false;
        return distancia(a, b) > Lejania + (suma[b] - suma[a + 1]);
    };
    // The sound elements, linked both ways.
    constexpr size_t No = SIZE_MAX;
    std::vector<size_t> ant(n, No), sig(n, No);
    size_t primero = No, ultimo = No, quedan = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!r[i].isEmpty()) continue;
        if (ultimo != No) sig[ultimo] = i, ant[i] = ultimo;
        else primero = i;
        ultimo = i;
        ++quedan;
    }
    const auto fuera = [&](size_t desde, size_t hasta) {   // from desde to hasta along the links
        const size_t p = ant[desde], q = sig[hasta];
        (p != No ? sig[p] : primero) = q;
        (q != No ? ant[q] : ultimo) = p;
        for (size_t k = desde;; k = sig[k]) {
            --quedan;
            if (k == hasta) break;
        }
    };
    const auto numero = [](size_t k) { return QString::number(k + 1); };
    // The longest run looked for on either side of a gap.
    constexpr int Tramo_Maximo = 64;
    for (size_t a = primero; a != No && sig[a] != No;) {
        const size_t b = sig[a];
        if (!lejanos(a, b)) {
            a = b;
            continue;
        }
        // The ways to close the gap: from `desde` to `hasta` (along the links) out.
        struct Opcion {
            size_t desde = No, hasta = No, cuantos = 0;
            bool comprobada = false;           // what is left meets across it (else it ends the alignment)
            double hueco = 0;
        };
        std::vector<Opcion> opciones;
        const auto prueba = [&](size_t desde, size_t hasta, size_t cuantos) {
            const size_t p = ant[desde], q = sig[hasta];
            Opcion o{desde, hasta, cuantos};
            if (p != No && q != No) {
                // The elements on either side must meet across it, and closer than across the gap.
                o.hueco = distancia(p, q);
                if (lejanos(p, q) || !(o.hueco < distancia(a, b))) return;
                o.comprobada = true;
            } else if (p == No && q == No) {
                return;
            } else if (cuantos > 2 || 2 * cuantos >= quedan) {
                return;
            }
            opciones.push_back(o);
        };
        prueba(a, a, 1);
        prueba(b, b, 1);
        size_t desde = a, cuantos = 1;
        for (int k = 0; k < Tramo_Maximo && ant[desde] != No && !lejanos(ant[desde], desde); ++k) desde = ant[desde], ++cuantos;
        if (cuantos > 1) prueba(desde, a, cuantos);
        size_t hasta = b;
        cuantos = 1;
        for (int k = 0; k < Tramo_Maximo && sig[hasta] != No && !lejanos(hasta, sig[hasta]); ++k) hasta = sig[hasta], ++cuantos;
        if (cuantos > 1) prueba(b, hasta, cuantos);
        const auto mejor = std::min_element(opciones.begin(), opciones.end(), [](const Opcion& x, const Opcion& y) {
            if (x.comprobada != y.comprobada) return x.comprobada;
            if (x.cuantos != y.cuantos) return x.cuantos < y.cuantos;
            return x.hueco < y.hueco;
        });
        if (mejor == opciones.end()) {
            a = b;                         // a gap no removal closes
            continue;
        }
        // The element at the gap says how far it lies; the rest of its run, that it goes with it.
        const bool antes = mejor->hasta == a;
        const size_t junto = antes ? a : b;
        const QString d = metros(distancia(a, b));
        for (size_t k = mejor->desde;; k = sig[k]) {
            r[k] = k != junto ? QStringLiteral("unido al elemento ") + numero(junto) + QStringLiteral(", lejos de sus vecinos")
                   : antes    ? QStringLiteral("su fin dista ") + d + QStringLiteral(" m del principio del elemento ") + numero(b) +
                                 QStringLiteral(", más de ") + Formato_Num(Lejania / 1000, 0) + QStringLiteral(" km")
                              : QStringLiteral("su principio dista ") + d + QStringLiteral(" m del fin del elemento ") + numero(a) +
                                 QStringLiteral(", más de ") + Formato_Num(Lejania / 1000, 0) + QStringLiteral(" km");
            if (k == mejor->hasta) break;
        }
        const size_t previo = ant[mejor->desde];
        fuera(mejor->desde, mejor->hasta);
        // The new junction is looked at again.
        a = previo != No ? previo : primero;
    }
    return r;
}

// The whole turns an arc of radius R makes before the `ang` radians its ends show (a helical
// ramp's): those its length tells, where it tells them to a hundredth of a radian, up to 64; none
// where the file gives no length.
constexpr double Vueltas_Arco = 64;
int vueltas(const LandXML_Elemento& e, double R, double ang) {
    if (!(e.Longitud > 0 && e.Longitud <= Cuerda_Maxima && R > 0)) return 0;
    const double k = std::round((e.Longitud / R - ang) / (2 * Pi_al));
    if (!(k >= 1 && k <= Vueltas_Arco)) return 0;
    return std::fabs(e.Longitud / R - ang - 2 * Pi_al * k) <= 0.01 ? int(k) : 0;
}

// The turn of a curve about its centre, counter-clockwise positive: from its start to its end in
// its sense, and the whole turns its length tells besides.
double giro_curva(const LandXML_Elemento& e) {
    const V2 a{e.X_Ini, e.Y_Ini}, b{e.X_Fin, e.Y_Fin}, c{e.X_Centro, e.Y_Centro};
    const int s = e.Horario ? -1 : 1;
    const double ang = barrido(c, a, b, s);
    return ang + s * 2 * Pi_al * vueltas(e, modulo(a - c), std::fabs(ang));
}

std::vector<Tramo> tramos_de(const LandXML_Alineacion& al) {
    std::vector<Tramo> v;
    const std::vector<QString> mal = danos(al);
    for (size_t i = 0; i < al.Elementos.size(); ++i) {
        const LandXML_Elemento& e = al.Elementos[i];
        // A damaged element stays out of the axis and of the measure (the import names it).
        if (!mal[i].isEmpty()) continue;
        // A direction taken between two points written to the element's step is off by up to √2
        // step over their distance.
        const auto duda = [&](double brazo) { return brazo > 0 ? std::sqrt(2.0) * e.Paso / brazo : 0.0; };
        Tramo t;
        t.Paso = e.Paso;
        t.Tipo = e.Tipo;
        t.Indice = int32_t(i);
        t.a = {e.X_Ini, e.Y_Ini};
        t.b = {e.X_Fin, e.Y_Fin};
        t.s = e.Horario ? -1 : 1;
        if (e.Tipo == 'L') {
            t.L = modulo(t.b - t.a);
            if (!(t.L > 1e-9)) continue;
            t.da = t.db = unidad(t.b - t.a);
            t.Duda_a = t.Duda_b = duda(t.L);
        } else if (e.Tipo == 'C') {
            t.c = {e.X_Centro, e.Y_Centro};
            const V2 ra = t.a - t.c, rb = t.b - t.c;
            t.R = modulo(ra);
            if (!(t.R > 1e-9) || !(modulo(rb) > 1e-9)) continue;
            t.L = t.R * std::fabs(giro_curva(e));
            if (!(t.L > 1e-9)) continue;
            t.da = unidad(izquierda(ra)) * t.s;
            t.db = unidad(izquierda(rb)) * t.s;
            t.k0 = t.k1 = t.s / t.R;
            t.R_Fichero = e.Radio > 0 ? e.Radio : t.R;
            // From the centre, or, where the file leaves it out, from the chord it is worked out from.
            t.Duda_a = t.Duda_b = duda(e.Centro_Calculado ? modulo(t.b - t.a) : t.R);
        } else {
            t.L = e.Longitud;
            if (!(t.L > 1e-9) || !(modulo(t.b - t.a) > 1e-9)) continue;
            t.k0 = e.Radio_Ini > 0 ? t.s / e.Radio_Ini : 0;
            t.k1 = e.Radio_Fin > 0 ? t.s / e.Radio_Fin : 0;
            const Espiral sp = t.espiral();
            // The start direction that takes the spiral's own chord onto the file's; the file's
            // own tangent through its PI where it agrees. A spiral that turns more than half a
            // turn may have its PI behind its start (its two tangents meet there), and one that
            // turns about half a turn has none worth the name.
            const V2 f = sp.tramo(0, t.L);
            t.da = gira(unidad(t.b - t.a), -std::atan2(f.y, f.x));
            t.Duda_a = duda(modulo(t.b - t.a));
            const V2 pi{e.X_PI, e.Y_PI};
            if (e.Hay_PI && modulo(pi - t.a) > 1e-9) {
                V2 u = unidad(pi - t.a);
                if (escalar(u, t.da) < 0) u = u * -1;
                if (std::fabs(giro(t.da, u)) <= Desvio_PI) t.da = u, t.Duda_a = duda(modulo(pi - t.a));
            }
            t.db = gira(t.da, sp.rumbo(t.L));
            t.Duda_b = t.Duda_a;
        }
        v.push_back(t);
    }
    return v;
}

int signo(double k) { return k > 0 ? 1 : k < 0 ? -1 : 0; }

// The clothoid–arc–clothoid group that starts at t[i]: both clothoids from and to a straight, of
// one length, on the arc's radius, turning one way and not too far. The axis holds no group whose
// arc is shorter than a few centimetres (it takes the clothoids' ends for overlapping there), nor
// two clothoids that meet with no arc.
constexpr double Arco_Grupo = 0.05;
bool grupo(const std::vector<Tramo>& t, size_t i, size_t& fin, double& R) {
    const Tramo& e = t[i];
    if (e.Tipo != 'S' || e.k0 != 0 || e.k1 == 0) return false;
    R = 1 / std::fabs(e.k1);
    const int s = signo(e.k1);
    size_t j = i + 1;
    if (!(j < t.size() && t[j].Tipo == 'C' && t[j].s == s && casi(t[j].R_Fichero, R) && t[j].L >= Arco_Grupo)) return false;
    R = t[j].R_Fichero;
    const double giro_total = e.L / R + t[j].L / R;
    ++j;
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
// Beyond this, and the rounding of the two elements below, a gap is no junction.
constexpr double Junta_Tolerancia = 0.005;
// Where the two points that meet are written coarser, they lie apart by up to their rounding: (s1 +
// s2) / √2 for steps s1 and s2, up to that of a file written to the metre (past it, a gap is no
// rounding).
constexpr double Junta_Redondeo = 1.5;
// How far apart the end of one element and the start of the next may lie and still meet: by the
// decimals of those two elements, whatever the rest of the file is written with.
double tolerancia_junta(const Tramo& antes, const Tramo& despues) {
    return std::max(Junta_Tolerancia, std::min((antes.Paso + despues.Paso) / std::sqrt(2.0), Junta_Redondeo));
}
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
    bool hay_arco = false;
    std::array<V2, 3> arco{};              // three points of the file's arc: its ends and its middle
};

double tangente_de(const Alineacion_Vertice& x, double delta) { return tangente_curva(x.R, x.L, delta); }

// The turn of the legs at vertex i.
double giro_en(const std::vector<Alineacion_Vertice>& v, size_t i) {
    const V2 P{v[i].X, v[i].Y}, A{v[i - 1].X, v[i - 1].Y}, B{v[i + 1].X, v[i + 1].Y};
    return std::fabs(giro(P - A, B - P));
}

bool curvo(const Alineacion_Vertice& x) { return x.R > 0 || x.Aproximado; }

// Lays each curved vertex (from `desde` to `hasta`, all of them by default) where its two tangent
// lines meet.
void coloca(std::vector<Alineacion_Vertice>& v, const std::vector<Ajuste>& aj, size_t desde = 1, size_t hasta = SIZE_MAX) {
    for (size_t i = std::max<size_t>(desde, 1); i + 1 < v.size() && i <= hasta; ++i) {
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

// The centre of the circular arc the axis lays at vertex i (at the distance of the arc's centre
// from the tangents, on the bisector), given its turn.
V2 centro_en(const std::vector<Alineacion_Vertice>& v, size_t i) {
    const V2 P{v[i].X, v[i].Y}, A{v[i - 1].X, v[i - 1].Y}, B{v[i + 1].X, v[i + 1].Y};
    const V2 d0 = unidad(P - A), d1 = unidad(B - P);
    const double delta = std::fabs(giro(d0, d1));
    double Ym = v[i].R;
    if (v[i].L > 0) {
        double X = 0, Y = 0;
        Clotoide_XY(v[i].L, v[i].R, X, Y);
        Ym = Y + v[i].R * std::cos(v[i].L / (2 * v[i].R));
    }
    return P + unidad(d1 - d0) * (Ym / std::cos(delta / 2));
}

// Runs of curves of the file's own radius that meet one another: the lines they share are moved
// and turned a little about their junctions until each common leg is exactly as long as the two
// tangents laid on it, with the arcs as near the file's as can be (Gauss–Newton on
// the least squares of the distances from the file's arcs, at their ends and middles, to the
// run's, the legs held by Lagrange multipliers). A run the file's geometry cannot hold so within
// Junta_Tolerancia is left as it was, and the radii below make room.
void junta_fijos(std::vector<Alineacion_Vertice>& v, std::vector<Ajuste>& aj) {
    for (size_t a = 1; a + 1 < v.size();) {
        if (!(aj[a].fijo && curvo(v[a]))) {
            ++a;
            continue;
        }
        size_t b = a;
        while (b + 2 < v.size() && aj[b + 1].toca && aj[b + 1].fijo && curvo(v[b + 1])) ++b;
        const size_t n = b - a;            // the lines shared inside the run: line j between a + j and a + j + 1
        if (n == 0 || n > 60) {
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
        const size_t np = 2 * n, nc = 3 * (n + 1);
        std::vector<double> p(np, 0.0);
        const auto pon = [&](const std::vector<double>& q) {
            for (size_t j = 0; j < n; ++j) {
                const size_t k = a + j;
                const Linea& l0 = aj0[k].sale;
                const Linea l{l0.p + izquierda(l0.d) * q[2 * j], gira(l0.d, q[2 * j + 1] / escala[j])};
                aj[k].sale = aj[k + 1].entra = l;
            }
            coloca(v, aj, a, b);
        };
        // The legs' excess (to be zero) and the centres' moves (to be least).
        const auto residuos = [&](std::vector<double>& g, std::vector<double>& c) {
            double peor = 0;
            for (size_t j = 0; j < n; ++j) {
                const size_t k = a + j;
                const double pierna = escalar(V2{v[k + 1].X - v[k].X, v[k + 1].Y - v[k].Y}, aj[k].sale.d);
                g[j] = tangente_de(v[k], giro_en(v, k)) + tangente_de(v[k + 1], giro_en(v, k + 1)) - pierna;
                peor = std::max(peor, std::fabs(g[j]));
            }
            for (size_t k = a; k <= b; ++k) {
                const V2 C = centro_en(v, k);
                for (size_t q = 0; q < 3; ++q) c[3 * (k - a) + q] = aj[k].hay_arco ? modulo(aj[k].arco[q] - C) - v[k].R : 0;
            }
            return peor;
        };
        std::vector<double> g(n), c(nc), g1(n), c1(nc), Jg(n * np), Jc(nc * np);
        const size_t m = np + n;
        bool hecho = false;
        for (int vuelta = 0; vuelta < 12; ++vuelta) {
            pon(p);
            const double peor = residuos(g, c);
            if (!std::isfinite(peor)) break;
            if (peor < 3e-7 && vuelta > 0) {
                hecho = true;
                break;
            }
            constexpr double h = 1e-6;
            for (size_t q = 0; q < np; ++q) {
                std::vector<double> x = p;
                x[q] += h;
                pon(x);
                residuos(g1, c1);
                for (size_t f = 0; f < n; ++f) Jg[f * np + q] = (g1[f] - g[f]) / h;
                for (size_t f = 0; f < nc; ++f) Jc[f * np + q] = (c1[f] - c[f]) / h;
            }
            // [Jc'Jc + e, Jg'; Jg, 0] [step; l] = [-Jc'c; -g]
            std::vector<double> M(m * m, 0.0), r(m, 0.0);
            for (size_t f = 0; f < np; ++f) {
                for (size_t q = 0; q < np; ++q) {
                    double t = 0;
                    for (size_t k = 0; k < nc; ++k) t += Jc[k * np + f] * Jc[k * np + q];
                    M[f * m + q] = t;
                }
                M[f * m + f] += 1e-8;
                double t = 0;
                for (size_t k = 0; k < nc; ++k) t += Jc[k * np + f] * c[k];
                r[f] = -t;
            }
            for (size_t f = 0; f < n; ++f) {
                for (size_t q = 0; q < np; ++q) M[(np + f) * m + q] = M[q * m + np + f] = Jg[f * np + q];
                r[np + f] = -g[f];
            }
            if (!resuelve(M, r, m)) break;
            for (size_t q = 0; q < np; ++q) p[q] += r[q];
        }
        // How far the file's arcs lie from the run's.
        double movido = 0;
        for (size_t k = 0; k < nc && hecho; ++k) movido = std::max(movido, std::fabs(c[k]));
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
    // (An arc standing for a clothoid never reaches past the corner or end, where the file's
    // rounding puts its junction a hair beyond.)
    if (extremo || !curvo(v[j])) return aj[i].fijo ? modulo(Q - P) : std::min(modulo(J - P), modulo(Q - P));
    // The leg less the two curves' reaches to their junctions: the straight between them, or,
    // when the two junctions do not lie on the leg, an overlap that each gives up half of.
    const V2 K = j > i ? aj[j].entra.p : aj[j].sale.p;
    const double holgura = modulo(Q - P) - modulo(J - P) - modulo(Q - K);
    return modulo(J - P) + (aj[i].fijo ? holgura : std::min(0.0, holgura)) / 2;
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
// begins or ends, moved along the tangent to where the axis's curve does when its tangent reaches
// past them (by no more than the file's rounding).
void extremos(std::vector<Alineacion_Vertice>& v, const std::vector<Ajuste>& aj) {
    if (v.size() < 3) return;
    const auto ajusta = [&](size_t extremo, size_t i) {
        if (!curvo(v[i]) || !aj[i].fijo) return;
        const V2 E{v[extremo].X, v[extremo].Y}, P{v[i].X, v[i].Y};
        const Linea& l = extremo == 0 ? aj[i].entra : aj[i].sale;
        if (modulo(E - l.p) > Junta_Tolerancia) return;
        const double T = tangente_de(v[i], giro_en(v, i));
        if (T <= modulo(E - P) || T - modulo(E - P) > Junta_Tolerancia) return;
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

// Below this the file's directions hold to its rounding and its curves meet on shared tangents.
constexpr double Quiebro_Redondeo = 1e-5;
// How far a clothoid group laid between its junctions may leave the file's circular part.
constexpr double Grupo_Tolerancia = 4e-4;

// The symmetric clothoid group of radius R and clothoids L whose start and end lie `cuerda` apart:
// its turn, looked for from `delta` (the file's).
double giro_de_cuerda(double R, double L, double cuerda, double delta) {
    const auto f = [&](double d) { return 2 * tangente_curva(R, L, d) * std::cos(d / 2) - cuerda; };
    for (int k = 0; k < 30; ++k) {
        const double h = 1e-7, y = f(delta), dy = (f(delta + h) - y) / h;
        if (!(std::fabs(dy) > 0)) break;
        const double paso = y / dy;
        delta -= paso;
        if (std::fabs(paso) < 1e-15) break;
    }
    return delta;
}

// What a curve laid between two corners leaves between its end and the corner: far below what
// shows, and above the rounding of the axis's coordinates (a flat arc's tangent, computed from
// vertices millions of metres from the origin, moves by micrometres).
constexpr double Holgura_Esquina = 1e-5;

// The elements laid from junction to junction: where two elements meet within the file's
// precision (Junta_Tolerancia) both take the point halfway between the end of one and the start of
// the next, and each is laid again between its two points with its own radius (an arc through both
// points; a clothoid turned and scaled onto them; a straight between them). A file that rounds its
// directions (kinks of tenths of a milliradian at each junction) is then followed to the fraction
// of a millimetre its junctions are apart, the kink itself held as a corner of the axis, instead
// of the kinks adding up along the curves. An arc that comes round near its start (more than half
// a turn, its ends closer than its radius) would be laid through two points so close that its
// centre moved R / c times what they do: it keeps the file's centre and radius instead, and its
// junctions move onto its circle.
std::vector<Tramo> de_junta_a_junta(std::vector<Tramo> t) {
    std::vector<bool> junta(t.size(), false);      // element i meets i - 1
    for (size_t i = 1; i < t.size(); ++i) {
        if (modulo(t[i].a - t[i - 1].b) > tolerancia_junta(t[i - 1], t[i])) continue;
        t[i].Quiebro = giro(t[i - 1].db, t[i].da);
        t[i].a = t[i - 1].b = (t[i].a + t[i - 1].b) * 0.5;
        junta[i] = true;
    }
    const auto cerrado = [](const Tramo& e) {
        return e.Tipo == 'C' && std::fmod(e.L / e.R, 2 * Pi_al) > Pi_al && modulo(e.b - e.a) < e.R_Fichero;
    };
    std::vector<bool> propio(t.size(), false);
    for (size_t i = 0; i < t.size(); ++i) {
        Tramo& e = t[i];
        if (!cerrado(e)) continue;
        const double R = e.R_Fichero, giro_arco = e.L / e.R, turno = barrido(e.c, e.a, e.b, e.s);
        e.a = e.c + unidad(e.a - e.c) * R, e.b = e.c + unidad(e.b - e.c) * R;
        if (junta[i]) t[i - 1].b = e.a;
        if (i + 1 < t.size() && junta[i + 1]) t[i + 1].a = e.b;
        e.da = unidad(izquierda(e.a - e.c)) * e.s, e.db = unidad(izquierda(e.b - e.c)) * e.s;
        e.R = R;
        e.L = R * (std::fabs(turno) + 2 * Pi_al * std::max(0.0, std::round((giro_arco - std::fabs(turno)) / (2 * Pi_al))));
        propio[i] = true;
    }
    for (size_t i = 0; i < t.size(); ++i) {
        Tramo& e = t[i];
        if (propio[i]) continue;
        const V2 cuerda = e.b - e.a;
        const double c = modulo(cuerda);
        if (!(c > 1e-9)) continue;
        if (e.Tipo == 'L') {
            e.L = c;
            e.da = e.db = unidad(cuerda);
        } else if (e.Tipo == 'C') {
            // The arc of the file's radius whose tangents from the two junctions end a hair
            // before them (so that the axis's own rounding never finds them past the corner): it
            // turns 2φ with R sin φ + h cos φ = c / 2. An arc of more than half a turn meets them.
            // (Past a whole turn, the arc keeps its whole turns.)
            const double R = e.R_Fichero, giro_arco = e.L / e.R;
            const bool mayor = std::fmod(giro_arco, 2 * Pi_al) > Pi_al;
            const double h = mayor ? 0 : Holgura_Esquina, rh = std::hypot(R, h);
            if (!(c / 2 <= rh)) continue;
            const double phi = mayor ? Pi_al - std::asin(c / (2 * R)) : std::asin(c / (2 * rh)) - std::atan2(h, R);
            const V2 u = unidad(cuerda);
            e.da = gira(u, -e.s * phi);
            e.db = gira(u, e.s * phi);
            e.c = e.a + e.da * h + izquierda(e.da) * (e.s * R);
            e.R = R;
            e.L = R * (2 * phi + 2 * Pi_al * std::max(0.0, std::round((giro_arco - 2 * phi) / (2 * Pi_al))));
        } else {
            const Espiral sp = e.espiral();
            const V2 f = sp.tramo(0, e.L);
            if (!(modulo(f) > 1e-9)) continue;
            e.escala = c / modulo(f);
            e.da = gira(unidad(cuerda), -std::atan2(f.y, f.x));
            e.db = gira(e.da, sp.rumbo(e.L));
        }
    }
    return t;
}

// The arcs of a clothoid held as a chain of them: as many pieces as keep the chain within
// Flecha_Espiral of it (the gap of an arc over a piece of length l is about dk·l²/48, dk the change
// of curvature along the piece), up to Arcos_Espiral.
int piezas_flecha(const Tramo& g) {
    const double dk = std::fabs(g.k1 - g.k0);
    const double m = std::ceil(std::cbrt(dk * g.L * g.L / (48 * Flecha_Espiral)));
    return std::isfinite(m) ? int(std::clamp(m, 1.0, double(Arcos_Espiral))) : 1;
}

// Where the arcs of a clothoid held as a chain of them meet, from 0 to its length: `m` pieces of
// one length, each cut again where it would turn more than one vertex of the axis takes (the
// curvature changes along it, so that equal pieces turn unequally), up to `tope` arcs in all.
std::vector<double> cortes_espiral(const Tramo& g, int m, int tope = Arcos_Espiral) {
    std::vector<double> cortes{0};
    for (int k = 1; k <= m && cortes.size() <= size_t(tope); ++k) {
        const double s0 = g.L * (k - 1) / m, s1 = g.L * k / m;
        const double giro_pieza = std::max(std::fabs(g.k0 + (g.k1 - g.k0) * s0 / g.L), std::fabs(g.k0 + (g.k1 - g.k0) * s1 / g.L)) * (s1 - s0);
        const double n = std::clamp(std::ceil(giro_pieza / Giro_Arco), 1.0, double(tope));
        for (int j = 1; j <= int(n) && cortes.size() <= size_t(tope); ++j) cortes.push_back(s0 + (s1 - s0) * j / n);
    }
    cortes.back() = g.L;
    return cortes;
}

// The vertices for the elements; with `esquinas`, the elements laid from junction to junction
// (above) and a corner at each junction where the two sides turn.
Alineacion_Vertices vertices_de(const std::vector<Tramo>& t, bool esquinas) {
    Alineacion_Vertices r;
    if (t.empty()) return r;
    // The arcs that clothoids held as chains may take, all together: beyond Arcos_Alineacion and
    // Arcos_Elemento an element, each takes its share of what it asks, coarser.
    double parte = 1;
    {
        double pedidas = 0;
        for (const Tramo& e : t)
            if (e.Tipo == 'S') pedidas += double(cortes_espiral(e, piezas_flecha(e)).size() - 1);
        parte = std::min(1.0, (Arcos_Alineacion + Arcos_Elemento * double(t.size())) / std::max(pedidas, 1.0));
    }
    auto& v = r.Vertices;
    std::vector<Ajuste> aj(1);
    bool tras_recta = true;                // no curve since the last straight or corner
    double tolerancia = Junta_Tolerancia;  // of the junction before the element being laid
    // The three points of an arc from a to b about c.
    const auto puntos_arco = [](V2 c, V2 a, V2 b) {
        const V2 m = c + unidad(unidad(a - c) + unidad(b - c)) * modulo(a - c);
        return std::array<V2, 3>{a, m, b};
    };
    const auto curva = [&](const Alineacion_Vertice& x, V2 p0, V2 d0, V2 p1, V2 d1, const std::array<V2, 3>* arco = nullptr) {
        Ajuste k{{p0, d0}, {p1, d1}};
        if (arco) k.hay_arco = true, k.arco = *arco;
        k.fijo = !x.Aproximado;
        const Alineacion_Vertice& previo = v.back();
        if (v.size() == 1) k.toca = false;
        else k.toca = !tras_recta && curvo(previo) && modulo(aj.back().sale.p - p0) <= tolerancia;
        v.push_back(x);
        aj.push_back(k);
        tras_recta = false;
    };
    v.push_back(Alineacion_Vertice{t.front().a.x, t.front().a.y, 0, 0, t.front().Indice, -1});
    V2 d_previa;                           // the direction in which the axis leaves the previous element
    for (size_t i = 0; i < t.size();) {
        const Tramo& g = t[i];
        tolerancia = i > 0 ? tolerancia_junta(t[i - 1], g) : Junta_Tolerancia;
        // Where an element is missing (a damaged one left out), the axis turns at a plain corner
        // where the tangents on either side of the hole meet, so that each side keeps its line.
        if (i > 0 && modulo(g.a - t[i - 1].b) > tolerancia) {
            V2 q;
            const Tramo& h = t[i - 1];
            if (corte(h.b, h.db, g.a, g.da, q) && escalar(q - h.b, h.db) > 0 && escalar(g.a - q, g.da) > 0) {
                v.push_back(Alineacion_Vertice{q.x, q.y, 0, 0, h.Indice, g.Indice});
                aj.emplace_back();
                tras_recta = true;
            }
        }
        // A clothoid group's tangent lines; laid between its two junctions, those of the symmetric
        // group whose ends lie there.
        size_t fin = 0;
        double R = 0;
        bool es_grupo = g.Tipo == 'S' && grupo(t, i, fin, R);
        V2 grupo_da = g.da, grupo_db;
        if (es_grupo) {
            grupo_db = t[fin].db;
            const V2 cuerda = t[fin].b - g.a;
            const double delta = giro_de_cuerda(R, g.L, modulo(cuerda) - 2 * Holgura_Esquina, std::fabs(giro(g.da, t[fin].db)));
            if (esquinas && std::isfinite(delta) && delta > 0 && delta < Pi_al) {
                const int sg = signo(g.k1);
                grupo_da = gira(unidad(cuerda), -sg * delta / 2);
                grupo_db = gira(unidad(cuerda), sg * delta / 2);
            }
            // Laid between its junctions, a group whose own elements turn where they meet bends
            // away from the symmetric group through its ends (a kink of 0.05 mrad in the middle
            // moves its far clothoid millimetres): unless its circular part (or the point where
            // its clothoids meet) lies on the group's circle, its clothoids are followed with arcs.
            V2 q;
            if (esquinas && corte(g.a, grupo_da, t[fin].b, grupo_db, q)) {
                double X = 0, Y = 0;
                Clotoide_XY(g.L, R, X, Y);
                const double Ym = Y + R * std::cos(g.L / (2 * R));
                const V2 C = q + unidad(grupo_db - grupo_da) * (Ym / std::cos(std::fabs(giro(grupo_da, grupo_db)) / 2));
                const std::array<V2, 3> medio = fin == i + 2 ? puntos_arco(t[i + 1].c, t[i + 1].a, t[i + 1].b)
                                                             : std::array<V2, 3>{g.b, g.b, g.b};
                for (const V2 p : medio)
                    if (!(std::fabs(modulo(p - C) - R) <= Grupo_Tolerancia)) es_grupo = false;
                if (!es_grupo) grupo_da = g.da;
            }
        }
        // The file's kink between two elements laid from junction to junction: a corner.
        if (esquinas && i > 0 && modulo(g.a - t[i - 1].b) <= tolerancia && std::fabs(giro(d_previa, grupo_da)) > 1e-9) {
            v.push_back(Alineacion_Vertice{g.a.x, g.a.y, 0, 0, t[i - 1].Indice, g.Indice});
            aj.emplace_back();
            tras_recta = true;
            // Only a kink of the file itself counts; one within the rounding of its directions
            // (or what the decimals of its coordinates allow the two elements' directions) is a
            // corner no one sees.
            if (std::fabs(g.Quiebro) > std::max(Quiebro_Redondeo, t[i - 1].Duda_b + g.Duda_a)) ++r.Quiebros;
        }
        d_previa = g.db;
        if (g.Tipo == 'L') {
            // A corner between two straights.
            if (!esquinas && i + 1 < t.size() && t[i + 1].Tipo == 'L' && std::fabs(giro(g.db, t[i + 1].da)) > 1e-9) {
                v.push_back(Alineacion_Vertice{g.b.x, g.b.y, 0, 0, g.Indice, t[i + 1].Indice});
                aj.emplace_back();
            }
            tras_recta = true;
            ++i;
            continue;
        }
        if (es_grupo) {
            V2 q;
            if (corte(g.a, grupo_da, t[fin].b, grupo_db, q)) {
                const std::array<V2, 3> arco = puntos_arco(t[i + 1].c, t[i + 1].a, t[i + 1].b);
                curva(Alineacion_Vertice{q.x, q.y, R, g.L, g.Indice, t[fin].Indice, false, R}, g.a, grupo_da, t[fin].b, grupo_db,
                      fin == i + 2 ? &arco : nullptr);
                d_previa = grupo_db;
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
                    x.R = x.R_Fichero = g.R_Fichero;
                    const std::array<V2, 3> arco = puntos_arco(g.c, p0, p1);
                    curva(x, p0, d0, p1, d1, &arco);
                }
                p0 = p1, d0 = d1;
            }
            ++i;
            continue;
        }
        // A clothoid the axis cannot hold: a chain of arcs through points along it.
        const Espiral sp = g.espiral();
        const int m = piezas_flecha(g);
        const std::vector<double> cortes =
            parte < 1 ? cortes_espiral(g, std::max(1, int(m * parte)), std::max(1, int(double(cortes_espiral(g, m).size() - 1) * parte)))
                      : cortes_espiral(g, m);
        V2 p0 = g.a, d0 = g.da, local;
        for (size_t k = 1; k < cortes.size(); ++k) {
            local = local + sp.tramo(cortes[k - 1], cortes[k]);
            const V2 p1 = g.plano(local);
            const V2 d1 = gira(g.da, sp.rumbo(cortes[k]));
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
        // Beside an arc standing for a clothoid (whose radius is free) the file's own curve keeps
        // its line.
        const Linea comun = aj[i - 1].fijo == aj[i].fijo ? Linea{(s.p + e.p) * 0.5, unidad(s.d + e.d)} : aj[i].fijo ? e : s;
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

// A clothoid in the measure is a chain of arcs, each through three of its points: over a piece of
// length l the arc strays about k'·l³/125 from it (k' the change of curvature along a metre), kept
// below Flecha_Medida; and no piece turns more than a quarter of a radian (over which a few
// Gauss–Legendre steps find its points exactly). The distances are then found to Exacto_Medida:
// together, to the hundredth of a millimetre the import's message needs.
constexpr double Flecha_Medida = 2e-6, Exacto_Medida = 5e-6;
// The most arcs one clothoid takes, and all the clothoids of one curve together beyond so many an
// element: past them each takes its share, coarser.
constexpr int Piezas_Espiral = 20000;
constexpr double Piezas_Curva = 65536, Piezas_Elemento = 64;

int piezas_espiral(const Espiral& sp) {
    const double kp = std::fabs(sp.k1 - sp.k0) / sp.L;
    const double giro = std::max(std::fabs(sp.k0), std::fabs(sp.k1)) * sp.L;
    const double n = std::max(std::ceil(sp.L * std::cbrt(kp / (125 * Flecha_Medida))), std::ceil(giro / 0.25));
    return std::isfinite(n) ? int(std::clamp(n, 1.0, double(Piezas_Espiral))) : 1;
}

// The pieces of a curve, element by element: straights and arcs as they are, the clothoids kept
// aside until all are known, to share what the curve allows them.
struct Curva_Medida {
    struct Espiral_Pendiente {
        size_t Lugar;                      // where its arcs go among the pieces
        int32_t Dueno;
        V2 a, da;
        Espiral sp;
        int Piezas;
    };
    std::vector<Traza_Pieza> Piezas;
    std::vector<Espiral_Pendiente> Espirales;
    int32_t Elementos = 0;

    void recta(int32_t dueno, V2 a, V2 b) { Piezas.push_back(Traza_Recta(a.x, a.y, b.x, b.y, dueno)), ++Elementos; }
    // From a about c through `ang` radians (counter-clockwise positive).
    // (One that turns more than half a turn in pieces that turn no more.)
    void arco(int32_t dueno, V2 c, V2 a, double ang) {
        const int n = std::isfinite(ang) ? std::max(1, int(std::ceil(std::fabs(ang) / Pi_al - 1e-12))) : 1;
        for (int k = 0; k < n; ++k) {
            Piezas.push_back(Traza_Arco(c.x, c.y, a.x, a.y, ang / n, dueno));
            a = {Piezas.back().X1, Piezas.back().Y1};
        }
        ++Elementos;
    }
    void espiral(int32_t dueno, V2 a, V2 da, const Espiral& sp) {
        Espirales.push_back({Piezas.size(), dueno, a, da, sp, piezas_espiral(sp)});
        ++Elementos;
    }
    // The clothoids laid in their places, each as its arcs.
    std::vector<Traza_Pieza> termina() {
        double pedidas = 0;
        for (const Espiral_Pendiente& e : Espirales) pedidas += e.Piezas;
        const double parte = std::min(1.0, (Piezas_Curva + Piezas_Elemento * Elementos) / std::max(pedidas, 1.0));
        std::vector<Traza_Pieza> r;
        r.reserve(Piezas.size() + size_t(pedidas * parte) + Espirales.size());
        size_t k = 0;
        for (const Espiral_Pendiente& e : Espirales) {
            for (; k < e.Lugar; ++k) r.push_back(Piezas[k]);
            const int n = std::max(1, int(e.Piezas * parte));
            const auto plano = [&](V2 local) { return e.a + e.da * local.x + izquierda(e.da) * local.y; };
            V2 local, p0 = e.a;
            for (int i = 1; i <= n; ++i) {
                const double s0 = e.sp.L * (i - 1) / n, s1 = e.sp.L * i / n, sm = (s0 + s1) / 2;
                const V2 medio = local + e.sp.tramo(s0, sm, 8);
                local = medio + e.sp.tramo(sm, s1, 8);
                const V2 pm = plano(medio), p1 = plano(local);
                r.push_back(Traza_Arco_3P(p0.x, p0.y, pm.x, pm.y, p1.x, p1.y, e.Dueno));
                p0 = p1;
            }
        }
        for (; k < Piezas.size(); ++k) r.push_back(Piezas[k]);
        return r;
    }
};

// The axis's elements as pieces.
std::vector<Traza_Pieza> piezas_eje(const Tabla_Elementos_Datos& el) {
    Curva_Medida c;
    for (int32_t i = 1; i <= el.N; ++i) {
        const Elemento_Eje& e = el.Fila[i];
        const V2 a{e.X_Ini, e.Y_Ini}, b{e.X_Fin, e.Y_Fin}, pi{e.X_PI, e.Y_PI};
        const int s = e.Radio < 0 ? -1 : 1;
        const double R = std::fabs(e.Radio);
        if (e.Tipo == u"Recta") {
            c.recta(-1, a, b);
        } else if (e.Tipo == u"Arco") {
            const V2 centro{e.X_Centro, e.Y_Centro};
            c.arco(-1, centro, a, barrido(centro, a, b, s));
        } else if ((e.Tipo == u"ClotoideE" || e.Tipo == u"ClotoideS") && R > 0 && e.Longitud > 0) {
            const bool entrada = e.Tipo == u"ClotoideE";
            c.espiral(-1, a, unidad(pi - a), Espiral{e.Longitud, entrada ? 0 : s / R, entrada ? s / R : 0});
        }
    }
    return c.termina();
}

// The file's sound elements as pieces, each owned by its element; for an axis cut by the station
// limit, only those up to where it was cut (`corte`: that element, or -1).
std::vector<Traza_Pieza> piezas_fichero(const LandXML_Alineacion& al, const Eje_Resultado& eje, int32_t& corte) {
    corte = -1;
    const std::vector<Tramo> t = tramos_de(al);
    // Where the axis is cut, the file's element there is looked for about the same chainage.
    std::vector<double> pk;
    double desde = -std::numeric_limits<double>::infinity(), hasta = std::numeric_limits<double>::infinity();
    if (eje.Cortado) {
        pk = Alineacion_PK(al);
        const double holgura = 1000 + 0.01 * std::fabs(eje.PK_Corte - al.PK_Inicio);
        desde = eje.PK_Corte - holgura, hasta = eje.PK_Corte + holgura;
    }
    Curva_Medida c;
    for (const Tramo& e : t) {
        if (e.Tipo == 'L') c.recta(e.Indice, e.a, e.b);
        else if (e.Tipo == 'C') c.arco(e.Indice, e.c, e.a, e.s * e.L / e.R);
        else c.espiral(e.Indice, e.a, e.da, e.espiral());
    }
    std::vector<Traza_Pieza> v = c.termina();
    if (!eje.Cortado) return v;
    // The axis ends where its last element does (or, with none, where it starts): the file is
    // measured up to its point nearest there, among its elements about that chainage (or any,
    // where the axis strays so far from the file that none is). Of points as near (where two
    // elements meet, or where the file passes there again) the one whose chainage is nearest the
    // axis's, and the later of those.
    V2 fin{eje.Estaciones.N >= 1 ? eje.Estaciones.Fila[1].X : 0.0, eje.Estaciones.N >= 1 ? eje.Estaciones.Fila[1].Y : 0.0};
    if (eje.Elementos.N >= 1) fin = {eje.Elementos.Fila[eje.Elementos.N].X_Fin, eje.Elementos.Fila[eje.Elementos.N].Y_Fin};
    size_t mejor = v.size();
    double t_mejor = 0;
    for (const bool cerca : {true, false}) {
        double d = std::numeric_limits<double>::infinity(), lejos = d, antes = 0;   // `antes`: of the element, before the piece
        for (size_t k = 0; k < v.size(); ++k) {
            const size_t i = size_t(v[k].Dueno);
            antes = k > 0 && v[k - 1].Dueno == v[k].Dueno ? antes + Traza_Largo(v[k - 1]) : 0;
            if (cerca && (pk[i] > hasta || pk[i] + largo(al.Elementos[i]) < desde)) continue;
            const double x = Traza_Distancia(v[k], fin.x, fin.y), t = Traza_Cercano(v[k], fin.x, fin.y);
            const double l = std::fabs(pk[i] + antes + t * Traza_Largo(v[k]) - eje.PK_Corte);
            if (x < d - 1e-6 || (x <= d + 1e-6 && l <= lejos)) d = std::min(d, x), lejos = l, mejor = k, t_mejor = t;
        }
        if (mejor < v.size()) break;
    }
    if (mejor == v.size()) return v;
    v[mejor] = Traza_Hasta(v[mejor], t_mejor);
    v.resize(mejor + 1);
    corte = v[mejor].Dueno;
    return v;
}

// The stations lie on the axis's elements, measured apart; they are looked at for an axis whose
// table strays from its elements, at most a few hundred per element and 20,000 in all (and none
// past where an axis was cut).
void mide_estaciones(const Traza_Indice& fichero, const Eje_Resultado& eje, Alineacion_Medida& m) {
    if (fichero.Piezas().empty()) return;
    const Tabla_Elementos_Datos& el = eje.Elementos;
    const int32_t paso = std::max({1, eje.Estaciones.N / std::max<int32_t>(1, 200 * el.N), eje.Estaciones.N / 20000});
    for (int32_t i = 1; i <= eje.Estaciones.N; i += paso) {
        const Estacion_Eje& e = eje.Estaciones.Fila[i];
        if (eje.Cortado && e.PK > eje.PK_Corte) break;
        m.Maxima = std::max(m.Maxima, fichero.Distancia(e.X, e.Y));
    }
}

// `estaciones`: the axis's stations are measured too.
Alineacion_Medida mide(const LandXML_Alineacion& al, const Eje_Resultado& eje, bool estaciones = true) {
    Alineacion_Medida m;
    m.Por_Elemento.assign(al.Elementos.size(), 0.0);
    const Traza_Indice fichero(piezas_fichero(al, eje, m.Corte)), calculado(piezas_eje(eje.Elementos));
    if (fichero.Piezas().empty() || calculado.Piezas().empty()) {
        m.Maxima = fichero.Piezas().empty() && calculado.Piezas().empty() ? 0 : std::numeric_limits<double>::infinity();
        for (const Traza_Pieza& p : fichero.Piezas()) m.Por_Elemento[size_t(p.Dueno)] = m.Maxima;
        return m;
    }
    const auto apunta = [&](int32_t dueno, double d) {
        m.Maxima = std::max(m.Maxima, d);
        if (dueno >= 0 && size_t(dueno) < m.Por_Elemento.size()) m.Por_Elemento[size_t(dueno)] = std::max(m.Por_Elemento[size_t(dueno)], d);
    };
    const int32_t n = int32_t(al.Elementos.size());
    const std::vector<double> del_fichero = Traza_Distancias_Maximas(fichero.Piezas(), calculado, n, 64, Exacto_Medida);
    for (int32_t k = 0; k < n; ++k) apunta(k, del_fichero[size_t(k)]);
    apunta(-1, Traza_Distancias_Maximas(calculado.Piezas(), fichero, 0, 64, Exacto_Medida).back());
    if (estaciones) mide_estaciones(fichero, eje, m);
    return m;
}

// The measure of an axis whose elements were measured as the vertices were weighed: that one,
// and its stations.
Alineacion_Medida mide_de_nuevo(const LandXML_Alineacion& al, const Eje_Resultado& eje, const Alineacion_Vertices& v) {
    Alineacion_Medida m = v.Medida;
    int32_t corte = -1;
    mide_estaciones(Traza_Indice(piezas_fichero(al, eje, corte)), eje, m);
    return m;
}

// The largest kink at a junction of the file: the turn between the direction in which one element
// ends and the next begins, where the two meet within the file's precision.
double quiebro_maximo(const std::vector<Tramo>& t) {
    double q = 0;
    for (size_t i = 1; i < t.size(); ++i)
        if (modulo(t[i].a - t[i - 1].b) <= tolerancia_junta(t[i - 1], t[i])) q = std::max(q, std::fabs(giro(t[i - 1].db, t[i].da)));
    return q;
}

struct Calidad {
    double desviacion = 0;
    int fallos = 0;                        // curves of the file's radius changed or left out
    Alineacion_Medida medida;              // of the axis's elements, and those elements (none for
    Tabla_Elementos_Datos elementos;       // an axis cut by the station limit)
};

// A curve of the file's radius held with another.
bool cambiado(const Alineacion_Vertice& x) { return x.R_Fichero > 0 && codigo(x.R, 0) != codigo(x.R_Fichero, 0); }
bool radio_cambiado(const Alineacion_Vertices& r) { return std::any_of(r.Vertices.begin(), r.Vertices.end(), cambiado); }

// Two candidates are compared by their elements alone: the axis is computed with its straights'
// stations a kilometre apart, and its stations are not measured, so that the comparison costs what
// the elements number, however far a damaged coordinate throws a straight.
Calidad calidad(const LandXML_Alineacion& al, const Alineacion_Vertices& r) {
    Eje_Entrada e = entrada(r, al.PK_Inicio);
    e.Ajustes.Intervalo = 1000;
    Eje_Resultado eje = Eje_Calcula(e);
    Calidad c;
    c.medida = mide(al, eje, false);
    c.desviacion = c.medida.Maxima;
    c.fallos = int(eje.Avisos.size()) + int(std::count_if(r.Vertices.begin(), r.Vertices.end(), cambiado));
    if (!eje.Cortado) c.elementos = std::move(eje.Elementos);
    return c;
}

// The vertices, with the measure of their axis where one was taken.
Alineacion_Vertices medidas(Alineacion_Vertices v, Calidad& c) {
    v.Medida = std::move(c.medida);
    v.Medida_Elementos = std::move(c.elementos);
    return v;
}

// The vertices of an alignment. Its curves meet on shared tangents where the file's directions
// agree at its junctions and the radii fit as written; where they turn at them (a file that rounds
// its directions), or where a radius would have to change (a long chain of touching arcs whose
// shared tangents cannot all be fitted), each element is laid from junction to junction with a
// corner at each kink, when that follows the file better or changes fewer of its radii.
Alineacion_Vertices a_vertices(const LandXML_Alineacion& al) {
    const std::vector<Tramo> t = tramos_de(al);
    Alineacion_Vertices r = vertices_de(t, false);
    if (quiebro_maximo(t) <= Quiebro_Redondeo && !radio_cambiado(r)) return r;
    Calidad c = calidad(al, r);
    if (c.fallos == 0 && c.desviacion <= 2.5e-4) return medidas(std::move(r), c);
    Alineacion_Vertices q = vertices_de(de_junta_a_junta(t), true);
    Calidad cq = calidad(al, q);
    if (cq.fallos < c.fallos ? cq.desviacion <= std::max(c.desviacion, 0.001) : cq.fallos == c.fallos && cq.desviacion < c.desviacion)
        return medidas(std::move(q), cq);
    return medidas(std::move(r), c);
}

} // namespace qlm::eje_al

namespace qlm {

// The work is done in a namespace of its own: the build joins sources, and the short names of
// these helpers must meet no other file's.
QString Alineacion_Codigo(double R, double L) { return eje_al::codigo(R, L); }
Alineacion_Vertices Alineacion_a_Vertices(const LandXML_Alineacion& a) { return eje_al::a_vertices(a); }
Eje_Entrada Alineacion_Entrada(const Alineacion_Vertices& v, double PK_Inicio) { return eje_al::entrada(v, PK_Inicio); }
int32_t Alineacion_Estaciones(const LandXML_Alineacion& a) {
    const Alineacion_Vertices v = eje_al::vertices_de(eje_al::tramos_de(a), false);
    return v.Vertices.size() < 2 ? 0 : Eje_Estaciones_Previstas(eje_al::entrada(v, a.PK_Inicio));
}
std::vector<Alineacion_Danado> Alineacion_Danados(const LandXML_Alineacion& a) {
    std::vector<Alineacion_Danado> r;
    std::vector<QString> m = eje_al::danos(a);
    for (size_t i = 0; i < m.size(); ++i)
        if (!m[i].isEmpty()) r.push_back({int32_t(i), std::move(m[i])});
    return r;
}

QString Alineacion_Metros(double v) { return eje_al::metros(v); }
double Alineacion_Giro_Curva(const LandXML_Elemento& e) { return eje_al::giro_curva(e); }

std::vector<double> Alineacion_PK(const LandXML_Alineacion& a) {
    const std::vector<QString> mal = eje_al::danos(a);
    std::vector<double> pk;
    double x = a.PK_Inicio;
    // Where the last sound element ends, and its station; whether damaged elements of no length
    // of their own lie since.
    eje_al::V2 fin;
    double x_fin = x;
    bool sano = false, hueco = false;
    for (size_t i = 0; i < a.Elementos.size(); ++i) {
        const LandXML_Elemento& e = a.Elementos[i];
        // Across a hole, at least the distance between the sound elements on either side.
        if (mal[i].isEmpty() && hueco && sano) {
            const double d = eje_al::modulo(eje_al::V2{e.X_Ini, e.Y_Ini} - fin);
            if (std::isfinite(d)) x = std::max(x, x_fin + d);
        }
        pk.push_back(x);
        if (mal[i].isEmpty()) {
            const double l = eje_al::largo(e);
            if (std::isfinite(l)) x += l;
            fin = {e.X_Fin, e.Y_Fin};
            x_fin = x;
            sano = true;
            hueco = false;
        } else if (e.Longitud > 0 && e.Longitud <= eje_al::Cuerda_Maxima) {
            x += e.Longitud;               // a damaged element's own length, where the file gives it
        } else {
            hueco = true;
        }
    }
    return pk;
}

Alineacion_Medida Alineacion_Mide(const LandXML_Alineacion& a, const Eje_Resultado& eje, const Alineacion_Vertices* v) {
    if (v && v->Medida_Elementos.N > 0 && !eje.Cortado && v->Medida_Elementos == eje.Elementos) return eje_al::mide_de_nuevo(a, eje, *v);
    return eje_al::mide(a, eje);
}
double Alineacion_Desviacion(const LandXML_Alineacion& a, const Eje_Resultado& eje) { return eje_al::mide(a, eje).Maxima; }

} // namespace qlm
