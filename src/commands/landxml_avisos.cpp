/*
 * Turns the import's weighed lines into one message that fits its line limit. LandXML_Aviso_Texto
 * sorts them by weight and, when they do not fit, picks lines in two passes and closes with a
 * count; the other functions weigh a deviation and word counts and quoted names.
 */
#include "commands/landxml_avisos.h"

#include "core/texto_corto.h"

#include <algorithm>
#include <unordered_set>

namespace qlm {

LandXML_Peso LandXML_Peso_Desviacion(double d) {
    // Written as a negated test so that a deviation that is no number, as for an axis not
    // computed, also counts as a loss. 0.05 itself still weighs as Desviacion, and 0.001 as Nota.
    if (!(d <= LandXML_Desviacion_Perdida)) return LandXML_Peso::Desviado;
    return d > 0.001 ? LandXML_Peso::Desviacion : LandXML_Peso::Nota;
}

QString LandXML_Cuenta(int64_t n, const QString& uno, const QString& varios) {
    return QString::number(n) + u' ' + (n == 1 ? uno : varios);
}

QStringList LandXML_Entre_Comillas(const QStringList& nombres) {
    QStringList r;
    for (const QString& n : nombres) r << u'"' + n + u'"';
    return r;
}

QString LandXML_Aviso_Texto(std::vector<LandXML_Aviso> a) {
    std::stable_sort(a.begin(), a.end(), [](const LandXML_Aviso& x, const LandXML_Aviso& y) { return x.Peso < y.Peso; });
    QStringList lineas;
    const auto texto = [&] {
        for (QString& l : lineas) l = Texto_Corto(l, Mensaje_Largo_Linea);
        return lineas.join(QStringLiteral("\r\n"));
    };
    if (a.size() <= LandXML_Lineas_Aviso) {
        for (const LandXML_Aviso& x : a) lineas << x.Texto;
        return texto();
    }
    const size_t caben = LandXML_Lineas_Aviso - 1;
    const auto perdido = [](const LandXML_Aviso& x) { return x.Peso <= LandXML_Peso::Desviado; };
    std::vector<bool> elegida(a.size(), false);
    std::unordered_set<int32_t> nombrados;
    size_t n = 0;
    // What was lost first: each alignment once, by its weightiest line, and each line that names none.
    for (size_t i = 0; i < a.size() && n < caben; ++i)
        if (perdido(a[i]) && (a[i].Eje < 0 || nombrados.insert(a[i].Eje).second)) elegida[i] = true, ++n;
    // Then the rest, weightiest first.
    for (size_t i = 0; i < a.size() && n < caben; ++i)
        if (!elegida[i]) elegida[i] = true, ++n;
    // The same set that filtered the first pass is used again, so an alignment already shown or
    // listed is not named twice.
    QStringList sin_sitio;
    for (size_t i = 0; i < a.size(); ++i) {
        if (elegida[i]) lineas << a[i].Texto;
        else if (perdido(a[i]) && a[i].Eje >= 0 && nombrados.insert(a[i].Eje).second) sin_sitio << a[i].Nombre;
    }
    // One line is kept for this count: with a limit of 10 and 23 lines, 9 are shown and 14
    // counted.
    const QString resto = QStringLiteral("… y ") + LandXML_Cuenta(int64_t(a.size() - caben), QStringLiteral("aviso más"), QStringLiteral("avisos más"));
    if (sin_sitio.isEmpty()) lineas << resto;
    else
        lineas << Mensaje_Lista(resto + (sin_sitio.size() == 1 ? QStringLiteral(" (también del eje ") : QStringLiteral(" (también de los ejes ")),
                              LandXML_Entre_Comillas(sin_sitio), -1, QStringLiteral(")"));
    return texto();
}

} // namespace qlm
