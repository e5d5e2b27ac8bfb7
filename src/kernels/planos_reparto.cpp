#include "kernels/planos.h"

#include "core/error_vb.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {
// Whole cells in a length; a cell of no size has no count (the division fails as the caller's).
int32_t reparto_celdas(double largo, double celda) {
    if (celda == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    const double q = std::floor(largo / celda);
    if (!std::isfinite(q) || std::fabs(q) > 2e9) throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento));
    return int32_t(q);
}

// The x of a format near `x` whose paper's drawing area (M1 in from its left edge, W across)
// holds the columns from a to b.
double formato_sobre(double x, double a, double b, double W, double M1) { return std::max(b - W - M1, std::min(x, a - M1)); }
} // namespace

Planos_Reparto Planos_Hojas_Cuenta(int32_t n, double w, double h, double W, double H) {
    Planos_Reparto r;
    r.Filas = reparto_celdas(H, h);
    r.Columnas = reparto_celdas(W, w);
    int32_t fila = 0, col = 1, saltos = 0;
    for (int32_t i = 1; i <= n; ++i) {
        ++fila;
        if (fila > r.Filas) {
            fila = 1;
            ++col;
            if (col > r.Columnas) {
                col = 1;
                ++saltos;
            }
        }
    }
    r.Hojas = r.Filas >= 1 && r.Columnas >= 1 ? saltos + 1 : 0;
    return r;
}

Planos_Reparto Planos_Hoja_Unica(const Planos_Reparto& r, int32_t n) {
    Planos_Reparto u = r;
    if (r.Filas > 1 && int64_t(r.Filas - 1) * r.Columnas >= n) u.Filas = r.Filas - 1;
    return u;
}

Planos_Colocacion Planos_Hojas_Coloca(int32_t n, double w, double h, double W, double H, double M1, double M2,
                                      int32_t R, int32_t C) {
    Planos_Colocacion c;
    if (R < 1 || C < 1) return c;
    double X = 0, Y = 0, base = 0;
    int32_t fila = 0, col = 1, hoja = 0;
    for (int32_t i = 1; i <= n; ++i) {
        ++fila;
        if (fila > R) {
            fila = 1;
            ++col;
            if (col <= C) {
                X += w;
            } else {
                // The sheet is full: its format goes round the columns just filled.
                ++hoja;
                X += w;
                col = 1;
                const double fx = X - ((W - C * w) / 2 + C * w + M1);
                c.Formatos.emplace_back(fx, -(H + M2));
                base = fx + W + w;
                X += 2 * w;
            }
            Y = 0;
        }
        Y -= h;
        c.Dibujos.emplace_back(X, Y);
    }
    // The last sheet, after the full ones or alone, over the columns it holds.
    ++hoja;
    const double desde = X - (col - 1) * w, hasta = X + w;
    if (hoja > 1)
        c.Formatos.emplace_back(formato_sobre(base + w / 2, desde, hasta, W, M1), -(H + M2));
    else
        c.Formatos.emplace_back(formato_sobre((X - W) / 2, desde, hasta, W, M1), (H - R * h) / 2 - H - M2);
    return c;
}

double Planos_Filas(int32_t n, double w, double h) {
    double filas = 0;
    do {
        filas += 1;
    } while (!((n / filas) * w * 3 / 4 < filas * h) && filas <= n);
    filas -= 1;
    return std::clamp<double>(filas, 1, std::max<double>(1, n));
}

std::vector<QPointF> Planos_Celdas_Coloca(int32_t n, double w, double h, double filas) {
    std::vector<QPointF> p;
    p.reserve(size_t(std::max(0, n)));
    double X = 0, Y = 0;
    int32_t k = 0;
    for (int32_t i = 1; i <= n; ++i) {
        ++k;
        if (k > filas) {
            k = 1;
            X += w;
            Y = 0;
        }
        Y -= h;
        p.emplace_back(X, Y);
    }
    return p;
}

} // namespace qlm
