// Vertex codes of an axis, chainage texts and the clothoid series.
#include "kernels/eje_calculo.h"

#include "core/numeros_texto.h"

#include <cmath>

namespace qlm {

void Eje_RL_Lee(const QString& codigo, double& R, double& L, bool sin_negativos) {
    if (codigo.isEmpty()) return;
    // A token may hold both tags ("R=100L=50"): the number is read up to the first character that
    // cannot continue it. The sign test runs after every token, tag or not.
    for (const QString& ficha : codigo.split(QLatin1Char(' '))) {
        if (const qsizetype p = ficha.indexOf(QLatin1String("R=")); p >= 0) R = Val_Punto(QStringView(ficha).mid(p + 2));
        if (sin_negativos && !(R >= 0)) R = 0;
        if (const qsizetype p = ficha.indexOf(QLatin1String("L=")); p >= 0) L = Val_Punto(QStringView(ficha).mid(p + 2));
        if (sin_negativos && !(L >= 0)) L = 0;
    }
}

bool Eje_PK_Lee(const QString& codigo, double& PK) {
    for (const QString& ficha : codigo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!ficha.startsWith(QLatin1String("PK="))) continue;
        bool ok = false;
        const double v = ficha.mid(3).toDouble(&ok);
        if (ok && std::isfinite(v)) {
            PK = v;
            return true;
        }
    }
    return false;
}

QString Eje_Codigo_Curva(double R, double L) {
    QString s = QStringLiteral("R=") + Formato_Num(R, 3);
    if (L != 0) s += QStringLiteral(" L=") + Formato_Num(L, 3);
    return s;
}

namespace {

QString numero_fiel(double v) {
    const QString t = Formato_Num(v, 3);
    return Val_Punto(t) == v ? t : Texto_General(v);
}

} // namespace

QString Eje_Codigo_Curva_Fiel(double R, double L) {
    QString s = QStringLiteral("R=") + numero_fiel(R);
    if (L != 0) s += QStringLiteral(" L=") + numero_fiel(L);
    return s;
}

QString PK_Texto(double PK, int16_t) { return QStringLiteral("PK ") + Formato_PK(PK, 0); }

bool PK_Es_Multiplo(double PK, double intervalo) {
    if (!(intervalo > 0)) return false;
    const double q = PK / intervalo;
    return std::fabs(q - std::nearbyint(q)) * intervalo <= 1e-6;
}

void Clotoide_XY(double L, double R, double& X, double& Y) {
    // With u = L / 2R (the spiral angle): X = L(1 - u²/10 + u⁴/216 - u⁶/9360),
    // Y = L(u/3 - u³/42 + u⁵/1320 - u⁷/75600).
    const double u = L / (2 * R), u2 = u * u;
    X = L * (1 - u2 / 10 + u2 * u2 / 216 - u2 * u2 * u2 / 9360);
    Y = L * u * (1.0 / 3 - u2 / 42 + u2 * u2 / 1320 - u2 * u2 * u2 / 75600);
}

} // namespace qlm
