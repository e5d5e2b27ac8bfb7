/*
 * Works on plain vertex arrays and volumes, keeping nothing between calls. The outline functions
 * treat x and y as parallel arrays and stop at the shorter one. In the balancing, the adjusted
 * swell goes into Compensacion_Calcula, whose correction Compensacion_Amortigua then damps. The
 * damping memories P and N belong to the caller, who must start them at 0 and pass the same pair
 * on every try.
 */
#include "road/plataforma_nucleo.h"

#include "core/numeros_texto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm {

double Cota_Media_Plataforma(std::span<const double> z, bool& con_cota) {
    con_cota = false;
    if (z.empty()) return 0;
    double s = 0;
    for (double v : z) {
        s += v;
        // Only the flag skips 0 and the cancelled value; both still weigh in the mean, so heights
        // 0 and 10 give 5.
        con_cota = con_cota || (v != 0 && v != Cota_Cancelada);
    }
    return s / double(z.size());
}

double Diagonal_Doble(std::span<const double> x, std::span<const double> y) {
    const size_t n = std::min(x.size(), y.size());
    if (n == 0) return 0;
    double x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0];
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, x[i]), x1 = std::max(x1, x[i]);
        y0 = std::min(y0, y[i]), y1 = std::max(y1, y[i]);
    }
    return 2 * std::hypot(x1 - x0, y1 - y0);
}

int Sentido_Plataforma(std::span<const double> x, std::span<const double> y) {
    const size_t n = std::min(x.size(), y.size());
    double doble = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Sums twice the signed area relative to the first vertex, which keeps the products small
        // at large coordinates; a repeated closing vertex adds nothing.
        doble += (x[i] - x[0]) * (y[j] - y[0]) - (x[j] - x[0]) * (y[i] - y[0]);
    }
    if (std::fabs(doble) < 1e-12) return -1;
    return doble > 0 ? 0 : 1;
}

double Factor_Talud_Esquina(double angulo) {
    const double h = angulo / 2;
    double t = 0, c = 0;
    // Past 200 gons the half angle is folded back: 300 gives h = 150, c = 50 and factor 1.414, the
    // same as a 100 gon corner.
    if (2 * h > 200) {
        t = h;
        if (std::fabs(t) > 200) t = std::fabs(t - 200);
        if (std::fabs(t) > 100) t = std::fabs(t - 100);
        c = t;
    } else {
        c = 100 - h;
        t = h;
    }
    if (!(t > 0)) return 1;
    const double coseno = std::fabs(std::cos(c * std::numbers::pi / 200));
    return coseno > 1e-12 ? 1 / coseno : 1;
}

Compensacion_Parametros Compensacion_Ajusta(Compensacion_Parametros p) {
    p.Esponjamiento = std::clamp(p.Esponjamiento, 0.0, 30.0);
    if (p.Tolerancia == 0) p.Tolerancia = 1;
    return p;
}

Compensacion_Paso Compensacion_Calcula(double vol_desmonte, double vol_terraplen, double sup_desmonte, double sup_terraplen,
                                       double esponjamiento) {
    Compensacion_Paso r;
    // Swell 10, cut 100 and fill 80 leave 30; over a plan area of 300 that raises the platform
    // 0.1.
    r.Diferencia = (1 + esponjamiento / 100) * vol_desmonte - vol_terraplen;
    const double area = sup_terraplen + sup_desmonte;
    r.Correccion = area > 0 ? r.Diferencia / area : 0;
    return r;
}

double Compensacion_Amortigua(double c, double& P, double& N) {
    // The first correction of each sign becomes its own limit and passes undamped. Later, with P =
    // 0.9, a correction of 1.2 becomes 0.4 and P drops to 0.4.
    if (P == 0 && c > 0) P = c;
    if (N == 0 && c < 0) N = c;
    if (c > P) c /= 3;
    if (c < N) c /= 3;
    if (c > 0 && c < P) P = c;
    if (c < 0 && c > N) N = c;
    return c;
}

QString Plataforma_Fila_Altura(double poligono, double terreno) {
    return QStringLiteral("( ") + Formato_Num(poligono, 2) + QStringLiteral(" ) ") + Formato_Num(poligono - terreno, 2, 10);
}

} // namespace qlm
