/*
 * Adjusts a traverse by weighted least squares. Rows are first merged into points by name and
 * checked. The raw angles and distances are then carried along the stations, which yields both the
 * misclosures and the starting positions that the iteration needs. Each Gauss-Newton round turns
 * the observations into normal equations, which the Cholesky solver replaces with coordinate
 * corrections. Residuals and the unit-weight error come from the final positions. Angles are
 * radians inside and are converted only on entry and on output.
 */
#include "kernels/poligonal_ajuste.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace qlm {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double rad_por_cc = pi / 2'000'000.0; // 1 cc = 0.0001 g

// fmod leaves a value inside (-2 pi, 2 pi), so a single turn added or removed is enough: 3.5 pi
// becomes 1.5 pi, then -0.5 pi.
double envuelve(double a) { // (-pi, pi]
    a = std::fmod(a, 2 * pi);
    if (a <= -pi) a += 2 * pi;
    if (a > pi) a -= 2 * pi;
    return a;
}

// `fijo` marks given coordinates, which the adjustment never moves; `situado` marks any usable
// position, given or carried. `col` stays -1 for a point without unknowns.
struct Punto {
    double X = 0, Y = 0;
    bool fijo = false, situado = false;
    int col = -1; // first of its two unknowns
};

// b, s and f index the points behind, at and ahead of the station; `fila` is the row that receives
// the residual. Value and sigma are in radians here, in metres for distances.
struct Angulo { int b, s, f, fila; double valor, sigma; };
struct Distancia { int a, b, fila; double valor, sigma; };

// Azimuth from p to q (radians, clockwise from north) and its partial derivatives with respect
// to q's coordinates (p's are their negatives).
struct Direccion {
    double az, dx, dy, d2;
};
Direccion direccion(const Punto& p, const Punto& q) {
    const double dx = q.X - p.X, dy = q.Y - p.Y;
    // With dx as the first argument, atan2 measures from north: dx = 1, dy = 0 gives pi / 2, east.
    // Callers form the derivatives as dy / d2 and -dx / d2, so they must rule out d2 = 0 first.
    return {std::atan2(dx, dy), dx, dy, dx * dx + dy * dy};
}

// Solves the symmetric positive definite system N x = b in place (Cholesky); false when N is
// singular.
bool resuelve(std::vector<double>& N, std::vector<double>& b, int n) {
    // Only the lower triangle is read, and the factor L overwrites it; b ends up holding x.
    auto at = [&](int i, int j) -> double& { return N[std::size_t(i) * n + j]; };
    double escala = 0;
    for (int i = 0; i < n; ++i) escala = std::max(escala, at(i, i));
    for (int j = 0; j < n; ++j) {
        double s = at(j, j);
        for (int k = 0; k < j; ++k) s -= at(j, k) * at(j, k);
        // The pivot is judged against the largest diagonal term, so the test does not depend on
        // the units or weights. Written negated, it also rejects NaN.
        if (!(s > escala * 1e-14)) return false;
        at(j, j) = std::sqrt(s);
        for (int i = j + 1; i < n; ++i) {
            double t = at(i, j);
            for (int k = 0; k < j; ++k) t -= at(i, k) * at(j, k);
            at(i, j) = t / at(j, j);
        }
    }
    // Forward substitution with L, then backward with its transpose, read as at(k, i).
    for (int i = 0; i < n; ++i) {
        double t = b[i];
        for (int k = 0; k < i; ++k) t -= at(i, k) * b[k];
        b[i] = t / at(i, i);
    }
    for (int i = n - 1; i >= 0; --i) {
        double t = b[i];
        for (int k = i + 1; k < n; ++k) t -= at(k, i) * b[k];
        b[i] = t / at(i, i);
    }
    return true;
}

} // namespace

Poligonal_Resultado Poligonal_Ajusta(const std::vector<Poligonal_Fila>& filas, const Poligonal_Precision& precision) {
    Poligonal_Resultado r;
    const int m = int(filas.size());

    // The points, one per name; the first row giving coordinates fixes it.
    std::map<QString, int> por_nombre;
    std::vector<Punto> pts;
    std::vector<int> pt(m);
    for (int i = 0; i < m; ++i) {
        const QString nombre = filas[i].Nombre.trimmed();
        if (nombre.isEmpty()) {
            r.Error = QStringLiteral("Falta el nombre del punto de la fila ") + QString::number(i + 1);
            return r;
        }
        // A name seen again maps to its existing point, so a traverse that returns to a station
        // shares one set of unknowns with it.
        auto [it, nuevo] = por_nombre.try_emplace(nombre, int(pts.size()));
        if (nuevo) pts.emplace_back();
        pt[i] = it->second;
        Punto& p = pts[pt[i]];
        if (filas[i].Con_XY && !p.fijo) {
            p.X = filas[i].X, p.Y = filas[i].Y;
            p.fijo = p.situado = true;
        }
    }
    auto nombre = [&](int fila) { return filas[fila].Nombre.trimmed(); };

    // The stations: from the first row with a distance to the row after the last one.
    int s = -1, e = -1;
    // With distances on rows 1, 2 and 3, s = 1 and e = 4: row 4 is the last station and has no
    // distance of its own.
    for (int i = 0; i < m; ++i)
        if (filas[i].Con_Distancia) {
            if (s < 0) s = i;
            e = i + 1;
        }
    if (s < 0) {
        r.Error = QStringLiteral("Faltan las distancias entre las estaciones");
        return r;
    }
    if (e >= m) {
        r.Error = QStringLiteral("Falta el punto al que llega la distancia de ") + nombre(m - 1);
        return r;
    }
    for (int i = s; i < e; ++i) {
        if (!filas[i].Con_Distancia) {
            r.Error = QStringLiteral("Falta la distancia de ") + nombre(i) + QStringLiteral(" a ") + nombre(i + 1);
            return r;
        }
        if (!filas[i].Con_Angulo) {
            r.Error = QStringLiteral("Falta el ángulo en la estación ") + nombre(i);
            return r;
        }
        if (filas[i].Distancia <= 0) {
            r.Error = QStringLiteral("La distancia de ") + nombre(i) + QStringLiteral(" a ") + nombre(i + 1) +
                      QStringLiteral(" debe ser mayor que cero");
            return r;
        }
    }
    // The s == 0 test must come first, since the others read row s - 1.
    if (s == 0 || !pts[pt[s]].fijo || !pts[pt[s - 1]].fijo) {
        r.Error = QStringLiteral("La primera estación y el punto anterior, al que se orienta, necesitan coordenadas");
        return r;
    }
    if (pts[pt[s]].X == pts[pt[s - 1]].X && pts[pt[s]].Y == pts[pt[s - 1]].Y) {
        r.Error = QStringLiteral("La primera estación y su punto de orientación están en el mismo sitio");
        return r;
    }
    r.Primera = s, r.Ultima = e;

    // The traverse carried from the first station with the raw observations: the first
    // positions of the new points, and the misclosures at a known end.
    double az = direccion(pts[pt[s - 1]], pts[pt[s]]).az;
    Punto llevado = pts[pt[s]];
    for (int i = s; i < e; ++i) {
        // Adding pi turns the incoming azimuth into the one looking back, and the clockwise angle
        // is counted from there: arriving at 100 g with an angle of 200 g gives 500 g, that is 100
        // g, straight on.
        az += pi + filas[i].Angulo * pi / 200.0;
        llevado.X += filas[i].Distancia * std::sin(az);
        llevado.Y += filas[i].Distancia * std::cos(az);
        Punto& q = pts[pt[i + 1]];
        // Known or already placed points keep their position, while `llevado` runs on uncorrected
        // so that the misclosure covers the whole traverse.
        if (!q.situado) q.X = llevado.X, q.Y = llevado.Y, q.situado = true;
    }
    if (pts[pt[e]].fijo) {
        r.Con_Cierre_Lineal = true;
        r.Cierre_X = llevado.X - pts[pt[e]].X;
        r.Cierre_Y = llevado.Y - pts[pt[e]].Y;
        if (filas[e].Con_Angulo && e + 1 < m && pts[pt[e + 1]].fijo) {
            r.Con_Cierre_Angular = true;
            const double llega = az + pi + filas[e].Angulo * pi / 200.0;
            r.Cierre_Angular = envuelve(llega - direccion(pts[pt[e]], pts[pt[e + 1]]).az) / rad_por_cc;
        }
    }

    // The observations: every angle whose two sides are rows of the traverse, every distance.
    std::vector<Angulo> angulos;
    std::vector<Distancia> distancias;
    // The floor keeps sigma above zero, as the weight is 1 / sigma².
    const double sa = std::max(precision.Angulo_cc, 1e-6) * rad_por_cc;
    // Row e is included for the closing angle, which counts only if the point after it has a
    // position.
    for (int i = std::max(s, 1); i <= e && i + 1 < m; ++i)
        if (filas[i].Con_Angulo && pts[pt[i + 1]].situado && pt[i - 1] != pt[i] && pt[i + 1] != pt[i])
            angulos.push_back({pt[i - 1], pt[i], pt[i + 1], i, filas[i].Angulo * pi / 200.0, sa});
    for (int i = s; i < e; ++i) {
        if (pt[i] == pt[i + 1]) {
            r.Error = QStringLiteral("La distancia de ") + nombre(i) + QStringLiteral(" llega al mismo punto");
            return r;
        }
        // One ppm of a metre is 0.001 mm: 2 mm + 3 ppm over 500 m gives 3.5 mm, stored as 0.0035
        // m.
        const double sd = std::max(precision.Distancia_mm + precision.Distancia_ppm * filas[i].Distancia * 1e-3, 1e-6) * 1e-3;
        distancias.push_back({pt[i], pt[i + 1], i, filas[i].Distancia, sd});
    }
    int n = 0;
    // Points that the traverse never reached get no columns; they would make N singular.
    for (Punto& p : pts)
        if (!p.fijo && p.situado) p.col = n, n += 2;
    r.Desconocidas = n / 2;
    r.Redundancia = int(angulos.size() + distancias.size()) - n;

    // Gauss-Newton on the new points' coordinates.
    auto calcula_angulo = [&](const Angulo& o, Direccion& a, Direccion& b) {
        a = direccion(pts[o.s], pts[o.f]);
        b = direccion(pts[o.s], pts[o.b]);
        return a.az - b.az;
    };
    // With no new points the loop is skipped, and the residuals below are still computed from the
    // known coordinates.
    for (int it = 0; n > 0 && it < 30; ++it) {
        std::vector<double> N(std::size_t(n) * n, 0.0), u(n, 0.0);
        // Adds one observation to N and u with weight p. Negative columns belong to known points
        // and drop out; a column listed twice accumulates correctly.
        auto ecuacion = [&](const std::vector<std::pair<int, double>>& fila, double l, double sigma) {
            const double p = 1.0 / (sigma * sigma);
            for (auto [i, ai] : fila) {
                if (i < 0) continue;
                u[i] += p * ai * l;
                for (auto [j, aj] : fila)
                    if (j >= 0) N[std::size_t(i) * n + j] += p * ai * aj;
            }
        };
        for (const Angulo& o : angulos) {
            Direccion a{}, b{};
            // Wrapping matters near a full turn: 399.9999 g observed against 0 computed must give
            // -1 cc.
            const double l = envuelve(o.valor - calcula_angulo(o, a, b));
            if (a.d2 == 0 || b.d2 == 0) {
                r.Error = QStringLiteral("Dos puntos seguidos de la poligonal coinciden");
                return r;
            }
            const int cs = pts[o.s].col, cf = pts[o.f].col, cb = pts[o.b].col;
            // The station's coefficients are minus the sum of the other two points'. The test on
            // cf and cb is needed because -1 + 1 would name column 0, a real unknown.
            ecuacion({{cf, a.dy / a.d2}, {cf < 0 ? -1 : cf + 1, -a.dx / a.d2},
                      {cb, -b.dy / b.d2}, {cb < 0 ? -1 : cb + 1, b.dx / b.d2},
                      {cs, -a.dy / a.d2 + b.dy / b.d2}, {cs < 0 ? -1 : cs + 1, a.dx / a.d2 - b.dx / b.d2}},
                     l, o.sigma);
        }
        for (const Distancia& o : distancias) {
            const Direccion d = direccion(pts[o.a], pts[o.b]);
            const double dist = std::sqrt(d.d2);
            if (dist == 0) {
                r.Error = QStringLiteral("Dos puntos seguidos de la poligonal coinciden");
                return r;
            }
            const int ca = pts[o.a].col, cb = pts[o.b].col;
            ecuacion({{cb, d.dx / dist}, {cb < 0 ? -1 : cb + 1, d.dy / dist},
                      {ca, -d.dx / dist}, {ca < 0 ? -1 : ca + 1, -d.dy / dist}},
                     o.valor - dist, o.sigma);
        }
        if (!resuelve(N, u, n)) {
            r.Error = QStringLiteral("Las observaciones no bastan para situar las estaciones");
            return r;
        }
        double mayor = 0;
        for (Punto& p : pts)
            if (p.col >= 0) {
                p.X += u[p.col], p.Y += u[p.col + 1];
                mayor = std::max({mayor, std::abs(u[p.col]), std::abs(u[p.col + 1])});
            }
        r.Iteraciones = it + 1;
        // Stops once no coordinate moved by a nanometre or more; that last correction is already
        // applied.
        if (mayor < 1e-9) break;
    }

    // Residuals (adjusted less observed) and the standard error of unit weight.
    r.V_Angulo.assign(m, 0.0);
    r.V_Distancia.assign(m, 0.0);
    double pvv = 0;
    for (const Angulo& o : angulos) {
        Direccion a{}, b{};
        const double v = envuelve(calcula_angulo(o, a, b) - o.valor);
        r.V_Angulo[o.fila] = v / rad_por_cc;
        pvv += (v / o.sigma) * (v / o.sigma);
    }
    for (const Distancia& o : distancias) {
        const double v = std::sqrt(direccion(pts[o.a], pts[o.b]).d2) - o.valor;
        r.V_Distancia[o.fila] = v * 1e3;
        pvv += (v / o.sigma) * (v / o.sigma);
    }
    // Without redundancy the observations are met exactly and there is nothing to divide by.
    r.Sigma0 = r.Redundancia > 0 ? std::sqrt(pvv / r.Redundancia) : 0.0;
    r.X.resize(m), r.Y.resize(m);
    // Rows sharing a name report the same position; a point neither given nor reached reports 0,
    // 0.
    for (int i = 0; i < m; ++i) r.X[i] = pts[pt[i]].X, r.Y[i] = pts[pt[i]].Y;
    return r;
}

} // namespace qlm
