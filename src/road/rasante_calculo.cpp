#include "road/rasante_calculo.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

void Rasante_Densa_Puntos::Anade(double x, double z, const QString& etiqueta) {
    X.push_back(x);
    Z.push_back(z);
    Etiquetas.push_back(etiqueta);
}

namespace {

// The shape of the curve at one vertex, before it is sampled.
struct Acuerdo_Forma {
    double Kv = 0, T = 0, Z_TE = 0, c = 0, i1 = 0;
};

// `valor` becomes the magnitude the curve is built from (the default when it is 0).
Acuerdo_Forma acuerdo_forma(int16_t modo, double Xp, double Zp, double Xv, double Zv, double Xn, double Zn,
                            double& valor) {
    if (valor == 0) valor = 0.8 * std::min(Xv - Xp, Xn - Xv);
    // Codes hold magnitudes: the sign is the grades' to give.
    valor = std::fabs(valor);
    Acuerdo_Forma f;
    double Kv = modo == 1 ? valor : 0, L = modo == 2 ? valor : 0;
    const double i1 = Xv == Xp ? 0 : (Zv - Zp) / (Xv - Xp);
    const double i2 = Xn == Xv ? 0 : (Zn - Zv) / (Xn - Xv);
    if (i1 < i2) Kv = -Kv;
    if (i1 == i2) {
        Kv = 0;
        L = 0;
    } else if (modo == 1) {
        L = (i1 - i2) * Kv;
    } else {
        Kv = L / (i1 - i2);
    }
    f.Kv = Kv;
    f.c = Kv == 0 ? 0 : -1 / (2 * Kv);
    f.T = L / 2;
    f.Z_TE = Zv - L * i1 / 2;
    f.i1 = i1;
    return f;
}

// The points a curve of tangent length T adds at `paso`: the stepped ones and the end point.
double acuerdo_muestras(double T, double paso) { return T >= 0 ? std::floor(2 * T / paso) + 2 : 1; }

} // namespace

std::vector<Acuerdo_Solapado> Acuerdos_Solapados(const std::vector<double>& X, const std::vector<double>& Z,
                                                 const std::vector<double>& Kv) {
    std::vector<Acuerdo_Solapado> r;
    const int32_t n = int32_t(std::min({X.size(), Z.size(), Kv.size()})) - 1;
    if (n < 3) return r;
    const auto pendiente = [&](int32_t a) { return X[size_t(a + 1)] != X[size_t(a)] ? (Z[size_t(a + 1)] - Z[size_t(a)]) / (X[size_t(a + 1)] - X[size_t(a)]) : 0.0; };
    // Half the curve length (the tangent) at each vertex; none at the ends.
    std::vector<double> T(size_t(n) + 1, 0.0), salto(size_t(n) + 1, 0.0);
    for (int32_t i = 2; i < n; ++i) {
        salto[size_t(i)] = std::fabs(pendiente(i - 1) - pendiente(i));
        T[size_t(i)] = salto[size_t(i)] * std::fabs(Kv[size_t(i)]) / 2;
    }
    for (int32_t i = 2; i < n; ++i) {
        const double antes = X[size_t(i)] - X[size_t(i - 1)] - T[size_t(i - 1)];
        const double despues = X[size_t(i + 1)] - X[size_t(i)] - T[size_t(i + 1)];
        const double cabe = std::min(antes, despues);
        // A millimetre of slack: a curve drawn to meet its neighbour exactly is no overlap.
        if (!(T[size_t(i)] > 0 && T[size_t(i)] > cabe + 0.001)) continue;
        const double x = X[size_t(i)], t = T[size_t(i)];
        r.push_back({i, x, x - t, x + t, std::fabs(Kv[size_t(i)]),
                     cabe > 0 && salto[size_t(i)] > 0 ? 2 * cabe / salto[size_t(i)] : 0.0});
    }
    return r;
}

void Acuerdo_Parabolico(int32_t i, int16_t modo, double Xp, double Zp, double Xv, double Zv, double Xn, double Zn,
                        double& valor, double paso, Rasante_Densa_Puntos& d, QString& texto) {
    const Acuerdo_Forma f = acuerdo_forma(modo, Xp, Zp, Xv, Zv, Xn, Zn, valor);
    const double Kv = f.Kv, c = f.c, T = f.T, Z_TE = f.Z_TE, i1 = f.i1;
    auto cota = [&](double x) {
        const double u = T + x - Xv;
        return c * u * u + i1 * u + Z_TE;
    };
    if (!(paso > 0)) paso = 1;
    if (!std::isfinite(T) || !std::isfinite(Z_TE) || 2 * T / paso > Rasante_Max_Puntos) Lanza_Desbordamiento();
    // Grades near the numbers' limit give a curve whose heights overflow (infinity less infinity)
    // even when its length does not: a height that is no number is refused before it is drawn or
    // made into points. A parabola is highest or lowest at an end or where it turns level.
    const double u_llano = c == 0 ? 0 : -i1 / (2 * c);
    for (double x : {Xv - T, Xv + T, Xv - T + (u_llano > 0 && u_llano < 2 * T ? u_llano : 0)})
        if (!std::isfinite(cota(x))) Lanza_Desbordamiento();
    bool primero = true;
    for (double x = Xv - T; x <= Xv + T; x += paso) {
        d.Anade(x, cota(x), primero ? QStringLiteral("T.E.") : QStringLiteral("/"));
        if (primero) d.Marcas.emplace_back(x, d.Z.back());
        primero = false;
        // At stations so large that the step no longer moves them the loop would never end.
        if (x + paso == x) break;
    }
    if (d.N() >= 1) d.Marcas.emplace_back(d.X.back(), d.Z.back());
    d.Anade(Xv + T, cota(Xv + T), QStringLiteral("T.S."));
    valor = Kv;
    texto = QStringLiteral(" V-") + QString::number(i) + QStringLiteral(" # PK = ") + Formato_PK(Xv) +
            QStringLiteral(" # ZV = ") + Formato_Num(Zv, 3) + QStringLiteral(" # Kv = ") + Formato_Num(Kv, 3) +
            QStringLiteral("# T  = ") + Formato_Num(T, 3) + QStringLiteral("# d  = ") +
            Formato_Num(Zv - cota(Xv + T), 3);
}

Rasante_Calculo Rasante_Calcula(const Rasante_Entrada& e) {
    Rasante_Calculo r;
    const int32_t n = int32_t(std::min(e.X.size(), e.Z.size())) - 1;
    auto& d = r.Densa;
    r.Textos.assign(size_t(std::max(n, 0)) + 1, QString());
    r.Kv = e.Kv;
    r.Kv.resize(size_t(std::max(n, 0)) + 1, 0.0);
    if (n >= 1) {
        d.Anade(e.X[1], e.Z[1], QString());
        r.Textos[1] = QStringLiteral(" V-1 # PK=") + Formato_PK(e.X[1]) + QStringLiteral(" # ZV=") + Formato_Num(e.Z[1], 3);
    }
    if (e.Modo == 0) {
        for (int32_t i = 2; i <= n; ++i) d.Anade(e.X[size_t(i)], e.Z[size_t(i)], QString());
        r.Indice = Tramos_Indice(d.X);
        return r;
    }
    // The whole line is held to Rasante_Max_Puntos points: curves longer than any road's would
    // otherwise take memory without bound (a thousand kilometres at half a metre), so beyond that
    // the step widens just enough for the line to fit.
    double paso = e.Paso > 0 ? e.Paso : 1;
    const double fijos = 2.0 * std::max(n, 0) + 2;   // each curve's end points, the line's ends
    std::vector<double> T(size_t(std::max(n, 0)) + 1, 0.0);
    double largo = 0;
    for (int32_t i = 2; i <= n - 1; ++i) {
        double valor = r.Kv[size_t(i)];
        T[size_t(i)] = acuerdo_forma(e.Modo, e.X[size_t(i - 1)], e.Z[size_t(i - 1)], e.X[size_t(i)], e.Z[size_t(i)],
                                     e.X[size_t(i + 1)], e.Z[size_t(i + 1)], valor).T;
        if (std::isfinite(T[size_t(i)]) && T[size_t(i)] > 0) largo += 2 * T[size_t(i)];
    }
    const double disponibles = std::max(double(Rasante_Max_Puntos) - fijos, double(Rasante_Max_Puntos) / 2);
    if (largo / paso > disponibles) paso = largo / disponibles;
    double muestras = fijos;
    for (int32_t i = 2; i <= n - 1; ++i)
        if (std::isfinite(T[size_t(i)])) muestras += acuerdo_muestras(T[size_t(i)], paso);
    if (std::isfinite(muestras) && muestras < 2.0 * Rasante_Max_Puntos) {
        d.X.reserve(size_t(muestras));
        d.Z.reserve(size_t(muestras));
        d.Etiquetas.reserve(size_t(muestras));
    }
    for (int32_t i = 2; i <= n - 1; ++i)
        Acuerdo_Parabolico(i, e.Modo, e.X[size_t(i - 1)], e.Z[size_t(i - 1)], e.X[size_t(i)], e.Z[size_t(i)],
                           e.X[size_t(i + 1)], e.Z[size_t(i + 1)], r.Kv[size_t(i)], paso, d, r.Textos[size_t(i)]);
    r.Solapes = Acuerdos_Solapados(e.X, e.Z, r.Kv);
    if (n >= 2) {
        r.Textos[size_t(n)] = QStringLiteral(" V-") + QString::number(n) + QStringLiteral(" # PK = ") +
                              Formato_PK(e.X[size_t(n)]) + QStringLiteral(" # ZV = ") + Formato_Num(e.Z[size_t(n)], 3);
        d.Anade(e.X[size_t(n)], e.Z[size_t(n)], QString());
    }
    r.Indice = Tramos_Indice(d.X);
    return r;
}

double Densa_Cota(const std::vector<double>& X, const std::vector<double>& Z, const Tramos_Indice& indice, double x,
                  Abscisa_Caso& caso) {
    caso = Abscisa_Caso::Ninguno;
    const int32_t n = int32_t(std::min(X.size(), Z.size())) - 1;
    if (n < 2) return 0;
    auto recta = [&](int32_t a, int32_t b, double& y) {
        const double xa = X[size_t(a)], xb = X[size_t(b)];
        if (xa == xb) return false;
        y = Z[size_t(a)] + (x - xa) * (Z[size_t(b)] - Z[size_t(a)]) / (xb - xa);
        return std::isfinite(y);
    };
    double y = 0;
    const int32_t i = indice.Primero_Creciente(x);
    if (i >= 2 && recta(i - 1, i, y)) {
        caso = Abscisa_Caso::Tramo;
        return y;
    }
    if (x < X[1]) {
        if (!recta(1, 2, y)) return 0;
        caso = Abscisa_Caso::Extiende_Inicio;
        return y;
    }
    if (x > X[1]) {
        if (!recta(n - 1, n, y)) return 0;
        caso = Abscisa_Caso::Extiende_Final;
        return y;
    }
    return 0;
}

double Rasante_Calculo::Cota(double pk, Abscisa_Caso& caso) const {
    return Densa_Cota(Densa.X, Densa.Z, Indice, pk, caso);
}

} // namespace qlm
