#include "view/poli_geometria.h"

#include "core/geometria.h"
#include "core/intersecciones.h"

#include <cmath>

namespace qlm {

namespace {

// Two azimuths equal within the tolerance, compared as plain numbers.
bool mismo_rumbo(double a1, double a2, double tol) { return a1 - tol < a2 && a1 + tol > a2; }

struct Tramo {
    double X1, Y1, X2, Y2;
};

Tramo desplaza(double xa, double ya, double xb, double yb, double D) {
    Tramo t{};
    Paralela_Puntos(xa, ya, xb, yb, t.X1, t.Y1, t.X2, t.Y2, D);
    return t;
}

// The corner joining two offset sides: their crossing, or the end of the first side when the
// sides run in one direction or the lines do not meet.
Punto_Plano esquina(const Tramo& a, const Tramo& b, double az1, double az2) {
    Punto_Plano p{a.X2, a.Y2};
    if (mismo_rumbo(az1, az2, 0.001)) return p;
    // Sides that turn back have offset lines that never meet.
    if (mismo_rumbo(std::abs(az1 - az2), 200, 0.001)) return p;
    int16_t paralelas = 0;
    double x = a.X2, y = a.Y2;
    Interseccion_Rectas_Coef(a.X1, a.Y1, a.X2, a.Y2, b.X1, b.Y1, b.X2, b.Y2, x, y, paralelas);
    if (paralelas == -1 || !std::isfinite(x) || !std::isfinite(y)) return p;
    return {x, y};
}

// Difference of two azimuths on the circle (0..200).
double diferencia_circular(double a, double b) {
    double d = std::fmod(std::abs(a - b), 400.0);
    return d > 200 ? 400 - d : d;
}

double normaliza(double a) {
    for (int i = 0; i < 2; ++i) {
        if (a >= 400) a -= 400;
        if (a < 0) a += 400;
    }
    return a;
}

} // namespace

std::vector<Vertice_Paralelo> Paralela_Cadena(std::span<const double> X, std::span<const double> Y, bool cerrada,
                                              double D) {
    std::vector<Vertice_Paralelo> r;
    const int32_t n = int32_t(std::min(X.size(), Y.size()));
    if (n < 2) return r;
    const auto az = [&](int32_t i, int32_t j) { return Azimut_Puntos(X[size_t(i)], Y[size_t(i)], X[size_t(j)], Y[size_t(j)]); };
    const auto off = [&](int32_t i, int32_t j) { return desplaza(X[size_t(i)], Y[size_t(i)], X[size_t(j)], Y[size_t(j)], D); };
    if (n == 2) {
        const Tramo t = off(0, 1);
        r.push_back({t.X1, t.Y1, 0});
        r.push_back({t.X2, t.Y2, 1});
        return r;
    }
    Tramo ultimo{};
    for (int32_t i = 0; i + 2 < n; ++i) {
        const Tramo a = off(i, i + 1);
        if (i == 0 && !cerrada) r.push_back({a.X1, a.Y1, 0});
        const Tramo b = off(i + 1, i + 2);
        const Punto_Plano c = esquina(a, b, az(i, i + 1), az(i + 1, i + 2));
        r.push_back({c.X, c.Y, i + 1});
        ultimo = b;
    }
    if (!cerrada) {
        r.push_back({ultimo.X2, ultimo.Y2, n - 1});
    } else {
        // The closing corner joins the last side to the first, taken from the last vertex (which
        // stands on the first) to the second.
        const Tramo a = off(n - 2, n - 1);
        const Tramo b = off(n - 1, 1);
        const Punto_Plano c = esquina(a, b, az(n - 2, n - 1), az(n - 1, 1));
        r.push_back({c.X, c.Y, n - 1});
    }
    return r;
}

double Perimetro_Cadena(const std::vector<Vertice_Paralelo>& v, bool cerrar) {
    double p = 0;
    for (size_t i = 1; i < v.size(); ++i) p += Distancia_Puntos(v[i - 1].X, v[i - 1].Y, v[i].X, v[i].Y);
    if (cerrar && v.size() > 1) p += Distancia_Puntos(v.back().X, v.back().Y, v.front().X, v.front().Y);
    return p;
}

Linea_Acuerdo Acuerdo_Vertices(std::span<const double> X, std::span<const double> Y, std::span<const double> radio,
                               bool cerrada) {
    Linea_Acuerdo L;
    const size_t n = std::min({X.size(), Y.size(), radio.size()});
    if (n < 1) return L;
    // Vertex list: a closed ring repeats its second vertex so that the corner at the first one
    // (which the last vertex stands on) is rounded too.
    std::vector<size_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = i;
    if (cerrada && n >= 2) v.push_back(1);
    const size_t m = v.size();
    constexpr double f = Gon_a_Radian;
    L.Puntos.reserve(m * 4);
    if (!cerrada) L.Puntos.push_back({X[0], Y[0]});
    for (size_t k = 1; k + 1 < m; ++k) {
        const double px = X[v[k - 1]], py = Y[v[k - 1]];
        const double qx = X[v[k]], qy = Y[v[k]];
        const double sx = X[v[k + 1]], sy = Y[v[k + 1]];
        double a1 = 0, d1 = 0, a2 = 0, d2 = 0;
        Azimut_Distancia(qx, qy, px, py, a1, d1);
        Azimut_Distancia(qx, qy, sx, sy, a2, d2);
        double beta = std::abs(a1 - a2);
        if (beta > 400) beta -= 400;
        if (beta > 200) beta = 400 - beta;
        // The automatic radius: 0.99 of the one whose tangent points reach the middle of the
        // shorter side. Sides in line give a negative value (no arc).
        const double h = std::min(d1 / 2, d2 / 2);
        double R = h * std::tan(beta / 2 * f) * 0.99;
        if (radio[v[k]] > 0) R = radio[v[k]];
        const double tg = std::tan(beta / 2 * f);
        const double T = tg == 0 ? 0.0 : R / tg;
        const double E = std::sqrt(T * T + R * R) - R;
        if (!(R > 0)) {
            if (beta != 0) L.Puntos.push_back({qx, qy});
            continue;
        }
        const Punto_Plano tp1{qx + T * std::sin(a1 * f), qy + T * std::cos(a1 * f)};
        const Punto_Plano tp2{qx + T * std::sin(a2 * f), qy + T * std::cos(a2 * f)};
        const Punto_Plano M{(tp1.X + tp2.X) / 2, (tp1.Y + tp2.Y) / 2};
        const double b = Azimut_Puntos(qx, qy, M.X, M.Y);
        const Punto_Plano C{qx + (R + E) * std::sin(b * f), qy + (R + E) * std::cos(b * f)};
        const double D = 200 - beta;
        const double c1 = Azimut_Puntos(C.X, C.Y, tp1.X, tp1.Y);
        // Sweep towards the vertex: the arc's middle lies on the side of Q seen from M.
        const double mas = normaliza(c1 + D / 2), menos = normaliza(c1 - D / 2);
        const double bm = Azimut_Puntos(M.X, M.Y, qx, qy);
        const double s = diferencia_circular(bm, menos) > diferencia_circular(bm, mas) ? 1.0 : -1.0;
        const double t = 2 / R;
        const size_t primero = L.Puntos.size();
        for (int j = 0; j < 5000; ++j) {
            const double phi = c1 * f + s * t * j;
            L.Puntos.push_back({C.X + R * std::sin(phi), C.Y + R * std::cos(phi)});
            if (!(j * t <= D * f - t)) break;
        }
        L.Marcas.push_back(L.Puntos[primero]);
        L.Marcas.push_back(L.Puntos.back());
        L.Puntos.push_back(tp2);
    }
    if (!cerrada) L.Puntos.push_back({X[n - 1], Y[n - 1]});
    else if (!L.Puntos.empty()) L.Puntos.push_back(L.Puntos.front());
    return L;
}

std::vector<Punto_Division> Divide_Segmento_Puntos(double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                                                   int modo, double valor, double XC, double YC) {
    std::vector<Punto_Division> r;
    double az = 0, L = 0;
    Azimut_Distancia(X1, Y1, X2, Y2, az, L);
    double paso = 0, dz = 0;
    int64_t cuenta = 0;
    if (modo == 0) {
        const double N = std::trunc(valor);
        if (N < 2) return r;
        paso = L / N;
        cuenta = int64_t(N);
        dz = (Z2 - Z1) / N;
    } else if (modo == 1) {
        if (valor >= L) return r;
        const double veces = std::trunc(Divide(L, valor));
        if (veces < 0) return r;
        paso = valor;
        cuenta = int64_t(veces) + 1;
        dz = Divide((Z2 - Z1) * valor, L);
    } else {
        double a = 0;
        Azimut_Distancia(X1, Y1, XC, YC, a, paso);
        cuenta = 2;
        dz = Divide((Z2 - Z1) * paso, L);
    }
    for (int64_t k = 1; k < cuenta; ++k) {
        Punto_Division p;
        Punto_Polar(X1, Y1, az, double(k) * paso, p.X, p.Y);
        p.Z = Z1 != Z2 ? Z1 + double(k) * dz : Z1;
        r.push_back(p);
    }
    return r;
}

} // namespace qlm
