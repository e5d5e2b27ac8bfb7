#include "kernels/curvas_dxf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm {

namespace {

constexpr double k2Pi_cd = 2 * std::numbers::pi;

Punto_3D resta_cd(const Punto_3D& a, const Punto_3D& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double punto_escalar_cd(const Punto_3D& a, const Punto_3D& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double largo_cd(const Punto_3D& a) { return std::sqrt(punto_escalar_cd(a, a)); }
Punto_3D vectorial_cd(const Punto_3D& a, const Punto_3D& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Punto_3D combina_cd(double s, const Punto_3D& a, double t, const Punto_3D& b) {
    return {s * a[0] + t * b[0], s * a[1] + t * b[1], s * a[2] + t * b[2]};
}

// Distance from p to the segment a-b.
double a_cuerda_cd(const Punto_3D& p, const Punto_3D& a, const Punto_3D& b) {
    const Punto_3D ab = resta_cd(b, a), ap = resta_cd(p, a);
    const double l2 = punto_escalar_cd(ab, ab);
    const double t = l2 > 0 ? std::clamp(punto_escalar_cd(ap, ab) / l2, 0.0, 1.0) : 0.0;
    return largo_cd(resta_cd(ap, combina_cd(t, ab, 0, ab)));
}

// The curve f between the given parameters (increasing), each interval cut in four and then
// halved wherever the curve strays from its chord by more than the sagitta allowed, with at most
// `maximo` points in all; `corta` tells whether it still strays from its chords (where the points
// ran out, or after the most halvings).
template <class F>
std::vector<Punto_3D> muestrea_cd(const F& f, const std::vector<double>& cortes, int64_t maximo, double flecha, bool& corta) {
    corta = false;
    std::vector<double> ts;
    for (size_t i = 0; i + 1 < cortes.size(); ++i) {
        const double a = cortes[i], b = cortes[i + 1];
        if (!(b > a)) continue;
        for (int k = 0; k < 4; ++k) ts.push_back(a + (b - a) * k / 4);
    }
    if (cortes.empty()) return {};
    ts.push_back(cortes.back());
    if (int64_t(ts.size()) > maximo) {
        // A curve with more spans than vertices allowed: its span ends alone, thinned evenly.
        std::vector<double> r;
        const double paso = double(ts.size() - 1) / double(std::max<int64_t>(maximo - 1, 1));
        for (int64_t k = 0; k < maximo - 1; ++k) r.push_back(ts[size_t(double(k) * paso)]);
        r.push_back(ts.back());
        ts.swap(r);
    }
    std::vector<Punto_3D> ps;
    ps.reserve(ts.size());
    for (double t : ts) ps.push_back(f(t));
    for (int pasada = 0; pasada < 20; ++pasada) {
        std::vector<double> nt;
        std::vector<Punto_3D> np;
        nt.reserve(ts.size() * 2);
        np.reserve(ts.size() * 2);
        bool cambia = false;
        int64_t cuenta = int64_t(ts.size());
        for (size_t i = 0; i + 1 < ts.size(); ++i) {
            nt.push_back(ts[i]);
            np.push_back(ps[i]);
            if (corta) continue;
            const double a = ts[i], b = ts[i + 1], m = (a + b) / 2;
            const Punto_3D pm = f(m);
            const double d = std::max({a_cuerda_cd(pm, ps[i], ps[i + 1]), a_cuerda_cd(f(a + (b - a) / 4), ps[i], ps[i + 1]),
                                       a_cuerda_cd(f(b - (b - a) / 4), ps[i], ps[i + 1])});
            if (d > flecha && m > a && m < b && cuenta >= maximo) {
                corta = true;
            } else if (d > flecha && m > a && m < b) {
                nt.push_back(m);
                np.push_back(pm);
                ++cuenta;
                cambia = true;
            }
        }
        nt.push_back(ts.back());
        np.push_back(ps.back());
        ts.swap(nt);
        ps.swap(np);
        if (!cambia) break;
        if (pasada == 19) corta = true;
    }
    return ps;
}

// The sampled curve within the vertices the budget grants (never fewer than its spans' ends,
// which the file itself holds, up to a few thousand); what it does not use goes back, and a curve
// that still strays from its chords is counted.
template <class F>
std::vector<Punto_3D> con_presupuesto_cd(const F& f, const std::vector<double>& cortes, Presupuesto_Curvas& presupuesto,
                                         double flecha) {
    const int64_t concedido = presupuesto.Toma(Presupuesto_Curvas::Pedido_Maximo);
    const int64_t maximo = std::max<int64_t>(concedido, int64_t(std::min<size_t>(cortes.size(), 4096)));
    bool corta = false;
    std::vector<Punto_3D> r = muestrea_cd(f, cortes, maximo, flecha, corta);
    presupuesto.Devuelve(std::min(concedido, maximo - int64_t(r.size())));
    if (corta) ++presupuesto.Recortadas;
    return r;
}

bool finito_cd(const Punto_3D& p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

// The arc of ellipse as Elipse_Puntos takes it: its minor axis and its parameters, t1 after t0
// within one turn; false when there is no curve to draw (an axis of no length or no number).
bool arco_elipse_cd(const Punto_3D& mayor, double razon, const Punto_3D& normal, double& t0, double& t1, Punto_3D& menor) {
    const double a = largo_cd(mayor);
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(razon)) return false;
    const double ln = largo_cd(normal);
    const Punto_3D n = ln > 0 ? combina_cd(1 / ln, normal, 0, normal) : Punto_3D{0, 0, 1};
    menor = combina_cd(std::fabs(razon), vectorial_cd(n, mayor), 0, mayor);
    t0 = Radianes_Reducidos(t0);
    t1 = Radianes_Reducidos(t1);
    if (t1 <= t0) t1 += k2Pi_cd;
    return true;
}

Punto_3D en_elipse_cd(const Punto_3D& centro, const Punto_3D& mayor, const Punto_3D& menor, double t) {
    const double c = std::cos(t), s = std::sin(t);
    return {centro[0] + c * mayor[0] + s * menor[0], centro[1] + c * mayor[1] + s * menor[1], centro[2] + c * mayor[2] + s * menor[2]};
}

} // namespace

int64_t Presupuesto_Curvas::Toma(int64_t pedido) {
    const int64_t n = std::clamp<int64_t>(pedido, 2, Pedido_Maximo);
    const int64_t comun = std::min(n, Restante);
    const int64_t dado = std::max({comun, std::min({n, Parte, Propio}), std::min(n, Minimo)});
    Restante -= comun;
    Propio = std::max<int64_t>(Propio - (dado - comun), 0);
    return dado;
}

int64_t Presupuesto_Curvas::Concede(int64_t pedido) {
    const int64_t dado = Toma(pedido);
    if (dado < std::clamp<int64_t>(pedido, 2, Pedido_Maximo)) ++Recortadas;
    return dado;
}

double Grados_Reducidos(double g) {
    if (!std::isfinite(g)) return 0;
    double r = std::fmod(g, 360.0);
    if (r < 0) r += 360;
    return r >= 360 ? 0 : r;
}

double Radianes_Reducidos(double a) {
    if (!std::isfinite(a)) return 0;
    double r = std::fmod(a, k2Pi_cd);
    if (r < 0) r += k2Pi_cd;
    return r >= k2Pi_cd ? 0 : r;
}

std::optional<std::array<Punto_3D, 2>> Elipse_Caja(const Punto_3D& centro, const Punto_3D& mayor, double razon,
                                                   const Punto_3D& normal, double t0, double t1) {
    Punto_3D menor;
    if (!arco_elipse_cd(mayor, razon, normal, t0, t1, menor)) return std::nullopt;
    std::array<Punto_3D, 2> caja{en_elipse_cd(centro, mayor, menor, t0), en_elipse_cd(centro, mayor, menor, t0)};
    const auto toma = [&](double t) {
        const Punto_3D p = en_elipse_cd(centro, mayor, menor, t);
        for (size_t i = 0; i < 3; ++i) caja[0][i] = std::min(caja[0][i], p[i]), caja[1][i] = std::max(caja[1][i], p[i]);
    };
    toma(t1);
    // Each coordinate, c + A cos t + B sin t, is greatest at atan2(B, A) and least half a turn on:
    // those that fall within the arc.
    for (size_t i = 0; i < 3; ++i) {
        const double e = std::atan2(menor[i], mayor[i]);
        for (int k = -1; k <= 4; ++k)
            if (const double t = e + k * std::numbers::pi; t > t0 && t < t1) toma(t);
    }
    return caja;
}

std::vector<Punto_3D> Elipse_Puntos(const Punto_3D& centro, const Punto_3D& mayor, double razon, const Punto_3D& normal,
                                    double t0, double t1, Presupuesto_Curvas& presupuesto, double flecha) {
    Punto_3D menor;
    if (!arco_elipse_cd(mayor, razon, normal, t0, t1, menor)) return {};
    // Along a step h of the parameter the chord strays at most a·h²/8 from the ellipse.
    const double h = std::sqrt(8 * flecha / largo_cd(mayor));
    const int64_t pedido = Presupuesto_Curvas::Pedido((t1 - t0) / h + 1);
    const int64_t n_puntos = std::max<int64_t>(presupuesto.Concede(pedido), 5);
    std::vector<Punto_3D> r;
    r.reserve(size_t(n_puntos));
    for (int64_t k = 0; k < n_puntos; ++k) r.push_back(en_elipse_cd(centro, mayor, menor, t0 + (t1 - t0) * double(k) / double(n_puntos - 1)));
    return r;
}

bool Nurbs_Valida(const Nurbs_Dxf& c) {
    const int p = c.Grado;
    const size_t n = c.Control.size();
    if (p < 1 || p > 11 || n < size_t(p) + 1 || c.Nudos.size() != n + size_t(p) + 1) return false;
    if (!c.Pesos.empty() && c.Pesos.size() != n) return false;
    for (size_t i = 0; i < c.Nudos.size(); ++i)
        if (!std::isfinite(c.Nudos[i]) || (i > 0 && c.Nudos[i] < c.Nudos[i - 1])) return false;
    for (double w : c.Pesos)
        if (!(w > 0) || !std::isfinite(w)) return false;
    for (const Punto_3D& q : c.Control)
        if (!finito_cd(q)) return false;
    return c.Nudos[size_t(p)] < c.Nudos[n];
}

std::vector<Punto_3D> Nurbs_Puntos(const Nurbs_Dxf& c, Presupuesto_Curvas& presupuesto, double flecha) {
    if (!Nurbs_Valida(c)) return {};
    const int p = c.Grado;
    const size_t n = c.Control.size();
    const std::vector<double>& U = c.Nudos;
    // De Boor's algorithm on the weighted control points.
    const auto en = [&](double t) -> Punto_3D {
        size_t k = size_t(std::upper_bound(U.begin() + p, U.begin() + long(n), t) - U.begin()) - 1;
        k = std::clamp(k, size_t(p), n - 1);
        std::array<std::array<double, 4>, 12> d;
        for (int j = 0; j <= p; ++j) {
            const size_t i = k - size_t(p) + size_t(j);
            const double w = c.Pesos.empty() ? 1.0 : c.Pesos[i];
            d[size_t(j)] = {c.Control[i][0] * w, c.Control[i][1] * w, c.Control[i][2] * w, w};
        }
        for (int r = 1; r <= p; ++r)
            for (int j = p; j >= r; --j) {
                const size_t i = k - size_t(p) + size_t(j);
                const double den = U[i + size_t(p - r) + 1] - U[i];
                const double al = den > 0 ? (t - U[i]) / den : 0;
                for (int q = 0; q < 4; ++q) d[size_t(j)][size_t(q)] = (1 - al) * d[size_t(j - 1)][size_t(q)] + al * d[size_t(j)][size_t(q)];
            }
        const auto& h = d[size_t(p)];
        return {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
    };
    std::vector<double> cortes;
    for (size_t i = size_t(p); i <= n; ++i)
        if (cortes.empty() || U[i] > cortes.back()) cortes.push_back(U[i]);
    // Each span asks for what its control polygon suggests; the sampler halves what strays.
    return con_presupuesto_cd(en, cortes, presupuesto, flecha);
}

std::vector<Punto_3D> Ajuste_Puntos(const std::vector<Punto_3D>& pasa, const std::optional<Punto_3D>& tangente_inicio,
                                    const std::optional<Punto_3D>& tangente_fin, Presupuesto_Curvas& presupuesto, double flecha) {
    std::vector<Punto_3D> q;
    for (const Punto_3D& x : pasa)
        if (finito_cd(x) && (q.empty() || largo_cd(resta_cd(x, q.back())) > 0)) q.push_back(x);
    if (q.size() < 3 && !(q.size() == 2 && (tangente_inicio || tangente_fin))) return q;
    const size_t n = q.size() - 1;
    std::vector<double> s(n + 1, 0.0);
    for (size_t i = 1; i <= n; ++i) s[i] = s[i - 1] + largo_cd(resta_cd(q[i], q[i - 1]));
    // End tangents: as given, else estimated from the first and last five points' turns (a
    // tangent that leans towards the side that turns less).
    const auto unidad = [](Punto_3D v) {
        const double l = largo_cd(v);
        return l > 0 ? combina_cd(1 / l, v, 0, v) : v;
    };
    std::optional<Punto_3D> d0 = tangente_inicio, dn = tangente_fin;
    if (q.size() >= 3) {
        std::vector<Punto_3D> dq(n + 4);   // dq[1..n] the chords, then the reflected ones
        for (size_t k = 1; k <= n; ++k) dq[k] = resta_cd(q[k], q[k - 1]);
        dq[0] = combina_cd(2, dq[1], -1, dq[2]);
        dq[n + 1] = combina_cd(2, dq[n], -1, dq[n - 1]);
        dq[n + 2] = combina_cd(2, dq[n + 1], -1, dq[n]);
        const Punto_3D antes = combina_cd(2, dq[0], -1, dq[1]);
        const auto estima = [&](const Punto_3D& a, const Punto_3D& b, const Punto_3D& c, const Punto_3D& d) {
            const double v1 = largo_cd(vectorial_cd(a, b)), v2 = largo_cd(vectorial_cd(c, d));
            const double al = v1 + v2 > 0 ? v1 / (v1 + v2) : 0.5;
            return combina_cd(1 - al, b, al, c);
        };
        if (!d0) d0 = estima(antes, dq[0], dq[1], dq[2]);
        if (!dn) dn = estima(dq[n - 1], dq[n], dq[n + 1], dq[n + 2]);
    }
    if (d0) d0 = unidad(*d0);
    if (dn) dn = unidad(*dn);
    // The second derivatives of the cubic pieces, coordinate by coordinate (tridiagonal system).
    std::array<std::vector<double>, 3> M;
    for (int c = 0; c < 3; ++c) {
        std::vector<double> a(n + 1), b(n + 1), cc(n + 1), r(n + 1);
        const auto y = [&](size_t i) { return q[i][size_t(c)]; };
        const auto h = [&](size_t i) { return s[i + 1] - s[i]; };
        if (d0) b[0] = 2 * h(0), cc[0] = h(0), r[0] = 6 * ((y(1) - y(0)) / h(0) - (*d0)[size_t(c)]);
        else b[0] = 1;
        for (size_t i = 1; i < n; ++i) {
            a[i] = h(i - 1), b[i] = 2 * (h(i - 1) + h(i)), cc[i] = h(i);
            r[i] = 6 * ((y(i + 1) - y(i)) / h(i) - (y(i) - y(i - 1)) / h(i - 1));
        }
        if (dn) a[n] = h(n - 1), b[n] = 2 * h(n - 1), r[n] = 6 * ((*dn)[size_t(c)] - (y(n) - y(n - 1)) / h(n - 1));
        else b[n] = 1;
        for (size_t i = 1; i <= n; ++i) {
            const double m = a[i] / b[i - 1];
            b[i] -= m * cc[i - 1];
            r[i] -= m * r[i - 1];
        }
        std::vector<double>& x = M[size_t(c)];
        x.assign(n + 1, 0);
        x[n] = r[n] / b[n];
        for (size_t i = n; i-- > 0;) x[i] = (r[i] - cc[i] * x[i + 1]) / b[i];
    }
    const auto en = [&](double t) -> Punto_3D {
        size_t i = size_t(std::upper_bound(s.begin(), s.end(), t) - s.begin());
        i = std::clamp<size_t>(i, 1, n) - 1;
        const double h = s[i + 1] - s[i], u = s[i + 1] - t, v = t - s[i];
        Punto_3D p;
        for (size_t c = 0; c < 3; ++c) {
            const double m0 = M[c][i], m1 = M[c][i + 1];
            p[c] = m0 * u * u * u / (6 * h) + m1 * v * v * v / (6 * h) + (q[i][c] / h - m0 * h / 6) * u +
                   (q[i + 1][c] / h - m1 * h / 6) * v;
        }
        return p;
    };
    return con_presupuesto_cd(en, s, presupuesto, flecha);
}

} // namespace qlm
