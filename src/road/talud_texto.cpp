#include "road/talud_texto.h"

#include "core/numeros_texto.h"

#include <cmath>

namespace qlm {

QString Numero_Relleno_Ceros(double v) {
    QString t = Texto_General(std::fabs(v));
    if (t.contains(QLatin1String("99999"))) t = Texto_General(std::fabs(v) + 0.00001);
    return (t + QStringLiteral("000000000")).left(5);
}

QString Talud_Texto(double pendiente) {
    // The ratios in the order they are tried; label "a/b" names the gradient b / a. They are
    // compared as numbers: the five-character texts would take 10 for 1 and 20 for 2.
    static constexpr int razones[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 3}, {2, 5}, {3, 1}, {3, 2},
                                         {3, 4}, {3, 5}, {4, 1}, {4, 3}, {4, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
    const double v = std::fabs(pendiente);
    const QString prefijo = QStringLiteral("   Talud ");
    for (const auto& r : razones)
        if (std::fabs(v - double(r[1]) / r[0]) < 1e-5)
            return prefijo + u' ' + QString::number(r[0]) + u'/' + QString::number(r[1]);
    if (v < 0.5e-5) return prefijo + QStringLiteral("  -");
    const double redondeo = Val_Punto(Formato_Num(v, 3, 0));
    if (redondeo == std::floor(redondeo)) return prefijo + QStringLiteral("  1/") + Texto_General(std::floor(v + 0.00001));
    return prefijo + QStringLiteral("  1/") + Formato_Num(v, 3, 0);
}

} // namespace qlm
