#include "commands/landxml_avisos.h"

#include <QStringList>
#include <algorithm>
#include <unordered_set>

namespace qlm {

QString LandXML_Cuenta(int64_t n, const QString& uno, const QString& varios) {
    return QString::number(n) + u' ' + (n == 1 ? uno : varios);
}

QString LandXML_Aviso_Texto(std::vector<LandXML_Aviso> a) {
    std::stable_sort(a.begin(), a.end(), [](const LandXML_Aviso& x, const LandXML_Aviso& y) { return x.Peso < y.Peso; });
    const QString fin_linea = QStringLiteral("\r\n");
    QStringList lineas;
    if (a.size() <= LandXML_Lineas_Aviso) {
        for (const LandXML_Aviso& x : a) lineas << x.Texto;
        return lineas.join(fin_linea);
    }
    const size_t caben = LandXML_Lineas_Aviso - 1;
    const auto perdido = [](const LandXML_Aviso& x) { return x.Peso <= LandXML_Peso::Perdido; };
    std::vector<bool> elegida(a.size(), false);
    std::unordered_set<int32_t> nombrados;
    size_t n = 0;
    // What was lost first: each alignment once, by its weightiest line, and each line that names none.
    for (size_t i = 0; i < a.size() && n < caben; ++i)
        if (perdido(a[i]) && (a[i].Eje < 0 || nombrados.insert(a[i].Eje).second)) elegida[i] = true, ++n;
    // Then the rest, weightiest first.
    for (size_t i = 0; i < a.size() && n < caben; ++i)
        if (!elegida[i]) elegida[i] = true, ++n;
    QStringList sin_sitio;
    for (size_t i = 0; i < a.size(); ++i) {
        if (elegida[i]) lineas << a[i].Texto;
        else if (perdido(a[i]) && a[i].Eje >= 0 && nombrados.insert(a[i].Eje).second) sin_sitio << u'"' + a[i].Nombre + u'"';
    }
    QString resto = QStringLiteral("… y ") + LandXML_Cuenta(int64_t(a.size() - caben), QStringLiteral("aviso más"), QStringLiteral("avisos más"));
    // At most five names; the rest counted.
    constexpr qsizetype Nombres = 5;
    if (const qsizetype k = sin_sitio.size(); k == 1)
        resto += QStringLiteral(" (también del eje ") + sin_sitio.front() + u')';
    else if (k > 1)
        resto += QStringLiteral(" (también de los ejes ") +
                 (k <= Nombres ? sin_sitio.mid(0, k - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + sin_sitio.back()
                               : sin_sitio.mid(0, Nombres).join(QStringLiteral(", ")) + QStringLiteral(" y ") + QString::number(k - Nombres) +
                                     QStringLiteral(" más")) +
                 u')';
    lineas << resto;
    return lineas.join(fin_linea);
}

} // namespace qlm
