#include "road/rasante_densa.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "road/perfil_consultas.h"
#include "road/perfiles_estado.h"
#include "view/transformaciones.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

double Clo_Kv_Lee(const QString& codigo) {
    const int a = codigo.toUpper().indexOf(QLatin1String("KV="));
    if (a < 0) return 0;
    return Val_Punto(QStringView(codigo).mid(a + 3));
}

namespace {

void anade(int32_t& m, Arreglo<double>& X, Arreglo<double>& Z, Arreglo<QString>& E, double x, double z,
           const QString& e) {
    ++m;
    X.Redim_Preserve(m);
    Z.Redim_Preserve(m);
    E.Redim_Preserve(m);
    X[m] = x;
    Z[m] = z;
    E[m] = e;
}

// One vertex: appends its curve and gives back the signed Kv and the vertex text.
void acuerdo(int32_t i, int16_t modo, double xp, double zp, double xv, double zv, double xn, double zn, double& valor,
             int32_t& m, Arreglo<double>& X, Arreglo<double>& Z, Arreglo<QString>& E, double paso, QString& texto) {
    if (valor == 0) valor = 0.8 * std::min(xv - xp, xn - xv);
    double kv = modo == 1 ? valor : 0, L = modo == 2 ? valor : 0;
    const double i1 = xv == xp ? 0 : (zv - zp) / (xv - xp), i2 = xn == xv ? 0 : (zn - zv) / (xn - xv);
    if (i1 < i2) kv = -kv;
    if (i1 == i2) {
        kv = 0;
        L = 0;
    } else if (modo == 1) {
        L = (i1 - i2) * kv;
    } else {
        kv = L / (i1 - i2);
    }
    const double c = kv == 0 ? 0 : -1 / (2 * kv);
    const double T = L / 2, zte = zv - L * i1 / 2;
    auto cota = [&](double x) {
        const double u = T + x - xv;
        return c * u * u + i1 * u + zte;
    };
    bool primero = true;
    for (double x = xv - T; x <= xv + T; x += paso) {
        anade(m, X, Z, E, x, cota(x), primero ? QStringLiteral("T.E.") : QStringLiteral("/"));
        primero = false;
        if (paso <= 0) break;
    }
    anade(m, X, Z, E, xv + T, cota(xv + T), QStringLiteral("T.S."));
    valor = kv;
    texto = QStringLiteral(" V-") + QString::number(i) + QStringLiteral(" # PK = ") + Formato_PK(xv) +
            QStringLiteral(" # ZV = ") + Formato_Num(zv, 3) + QStringLiteral(" # Kv = ") + Formato_Num(kv, 3) +
            QStringLiteral("# T  = ") + Formato_Num(T, 3) + QStringLiteral("# d  = ") + Formato_Num(zv - cota(xv + T), 3);
}

} // namespace

void Acuerdos_Parabolicos(int16_t modo, int32_t n, const Arreglo<double>& X, const Arreglo<double>& Z,
                          Arreglo<double>& Kv, int32_t& n_salida, Arreglo<double>& X_salida, Arreglo<double>& Z_salida,
                          Arreglo<QString>& etiquetas, double paso, Arreglo<QString>& textos) {
    Guarda_Procedimiento(QStringLiteral("Acuerdos Parabolicos"), [&] {
        n = X.Limite_Superior();
        int32_t m = 1;
        X_salida.Redim(1);
        Z_salida.Redim(1);
        etiquetas.Redim(1);
        textos.Redim(std::max(n, 0));
        if (n < 1) return;
        X_salida[1] = X[1];
        Z_salida[1] = Z[1];
        textos[1] = QStringLiteral(" V-1 # PK=") + Formato_PK(X[1]) + QStringLiteral(" # ZV=") + Formato_Num(Z[1], 3);
        if (Kv.Limite_Superior() < n) Kv.Redim_Preserve(n);
        for (int32_t i = 2; i <= n - 1; ++i) {
            QString t;
            acuerdo(i, modo, X[i - 1], Z[i - 1], X[i], Z[i], X[i + 1], Z[i + 1], Kv[i], m, X_salida, Z_salida, etiquetas,
                    paso, t);
            textos[i] = t;
        }
        if (n >= 2) {
            textos[n] = QStringLiteral(" V-") + QString::number(n) + QStringLiteral(" # PK = ") + Formato_PK(X[n]) +
                        QStringLiteral(" # ZV = ") + Formato_Num(Z[n], 3);
            anade(m, X_salida, Z_salida, etiquetas, X[n], Z[n], QString());
        }
        n_salida = m;
    });
}

void Calcula_KV_Rasante(int32_t pol) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Calcula_KV_Rasante ") + paso; }, [&] {
        if (pol < 1 || pol > W.NPol) Lanza_Subindice();
        const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
        const int32_t n = p.NVertices;
        Arreglo<double> X, Z, Kv;
        X.Redim(n);
        Z.Redim(n);
        Kv.Redim(n);
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t v = p.Vertices[i];
            X[i] = std::as_const(W.PtoX)[v];
            Z[i] = std::as_const(W.PtoY)[v];
            Kv[i] = Clo_Kv_Lee(std::as_const(W.PtoCod)[v]);
        }
        paso = QStringLiteral("2");
        if (n >= 1) {
            Kv[1] = 0;
            Kv[n] = 0;
        }
        bool curvas = false;
        for (int32_t i = 1; i <= n; ++i) curvas = curvas || Kv[i] > 0;
        auto& R = Rasante_Densa;
        if (curvas) {
            int32_t m = 0;
            Arreglo<double> xs, zs;
            Arreglo<QString> es, ts;
            Acuerdos_Parabolicos(1, n, X, Z, Kv, m, xs, zs, es, 1, ts);
            R.N = m;
            R.X = xs;
            R.Z = zs;
            R.Etiquetas = es;
            R.Textos = ts;
        } else {
            R.N = 0;
            R.X = X;
            R.Z = Z;
            R.Etiquetas.Redim(n);
        }
    });
}

double Kv_Ras(double pk, int32_t pol, double terreno, int16_t dibuja, Picture* imagen) {
    double z = 0;
    Guarda_Procedimiento(QStringLiteral("Kv_Ras"), [&] {
        const auto& R = Rasante_Densa;
        const int32_t n = int32_t(R.N);
        if (n < 2) Lanza_Subindice();
        std::vector<double> X(size_t(n) + 1, 0), Z(size_t(n) + 1, 0);
        for (int32_t i = 1; i <= n; ++i) {
            X[size_t(i)] = R.X[i];
            Z[size_t(i)] = R.Z[i];
        }
        Abscisa_Caso caso;
        z = Cota_En_Abscisa(X, Z, pk, caso);
        if (dibuja != -1 || imagen == nullptr || W.Ver_Flags.Polilineas_Ver != 1) return;
        Picture& p = *imagen;
        const double base = Marcas_Base(p);
        const int ancho = p.DrawWidth, estilo = p.DrawStyle;
        p.DrawWidth = 1;
        p.DrawStyle = 0;
        p.Line(Pantalla_X(X[1]), base, Pantalla_X(X[size_t(n)]), base, RGB(255, 255, 255));
        if (caso != Abscisa_Caso::Ninguno) Marca_Corte_Relleno(p, pk, z, terreno, base);
        if (caso == Abscisa_Caso::Extiende_Inicio) Marca_Extension(p, pk, z, X[1], Z[1], pol);
        if (caso == Abscisa_Caso::Extiende_Final) Marca_Extension(p, pk, z, X[size_t(n) - 1], Z[size_t(n) - 1], pol);
        p.DrawWidth = ancho;
        p.DrawStyle = estilo;
    });
    return z;
}

} // namespace qlm
