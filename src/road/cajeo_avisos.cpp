/*
 * Builds the Spanish warnings shown when boxing leaves sections unfinished: slopes that miss the
 * ground, profiles beyond the grade line and profiles that could not be fitted. Each builder takes
 * the stations concerned and returns an empty text when there is nothing to report, so a caller
 * can test the result or append it as it is.
 */
#include "road/cajeo_avisos.h"

#include "core/numeros_texto.h"
#include "core/texto_corto.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

namespace qlm {

QString Taludes_Sin_Suelo_Texto(std::span<const Estacion_Sin_Suelo> estaciones) {
    QString lineas;
    int32_t n = 0;
    for (const Estacion_Sin_Suelo& e : estaciones) {
        // A station with neither side flagged is not counted, so n is the number of lines listed
        // and may be less than the number of stations received.
        if (!e.Lados.Izq && !e.Lados.Dch) continue;
        ++n;
        const QString lado = e.Lados.Izq && e.Lados.Dch ? QStringLiteral("izquierdo y derecho")
                             : e.Lados.Izq              ? QStringLiteral("izquierdo")
                                                        : QStringLiteral("derecho");
        lineas += QStringLiteral("\r\n PK ") + Formato_PK(e.PK) + QStringLiteral("  talud ") + lado;
    }
    if (n == 0) return QString();
    const bool una = n == 1;
    return (una ? QStringLiteral("En 1 sección") : QStringLiteral("En ") + QString::number(n) + QStringLiteral(" secciones")) +
           QStringLiteral(" el talud termina en el borde de la sección sin cortar el terreno: amplía ") +
           (una ? QStringLiteral("esa sección") : QStringLiteral("esas secciones")) + QStringLiteral(" antes de replantear") + lineas;
}

// `pks` must be in ascending order and hold only stations outside the line, because whatever is
// not before `desde` is taken as lying after the end. For a line from 100 to 500 and stations 60,
// 80 and 520, the stretches are 60 to 80 and the single station 520.
QString Rasante_No_Cubre_Texto(int32_t eje, double desde, double hasta, std::span<const double> pks) {
    if (pks.empty()) return QString();
    // The sections before the line's start and those after its end, each as the stretch it spans.
    QStringList tramos;
    const auto tramo = [&](auto primero, auto ultimo) {
        // One of the two groups may be empty; leaving here avoids reading a first and last station
        // that do not exist.
        if (primero == ultimo) return;
        const double a = *primero, b = *(ultimo - 1);
        tramos << (a == b ? QStringLiteral("en el PK ") + Formato_PK(a)
                          : QStringLiteral("del PK ") + Formato_PK(a) + QStringLiteral(" al PK ") + Formato_PK(b));
    };
    const auto antes = std::partition_point(pks.begin(), pks.end(), [&](double pk) { return pk < desde; });
    tramo(pks.begin(), antes);
    tramo(antes, pks.end());
    const size_t n = pks.size();
    return QStringLiteral("La Rasante del Eje ") + QString::number(eje) + QStringLiteral(" va del PK ") + Formato_PK(desde) +
           QStringLiteral(" al PK ") + Formato_PK(hasta) + QStringLiteral(" y no llega a ") +
           (n == 1 ? QStringLiteral("1 perfil, que queda") : QString::number(n) + QStringLiteral(" perfiles, que quedan")) +
           QStringLiteral(" sin cubicar: ") + tramos.join(QStringLiteral(" y ")) + u'.';
}

// The stations go to Mensaje_Lista as separate parts, not joined here, after a heading that agrees
// in number with them.
QString Perfiles_Sin_Encajar_Texto(std::span<const double> pks) {
    if (pks.empty()) return QString();
    QStringList partes;
    for (const double pk : pks) partes << QStringLiteral("PK ") + Formato_PK(pk);
    const int64_t n = int64_t(pks.size());
    return Mensaje_Lista((n == 1 ? QStringLiteral("1 perfil queda") : QString::number(n) + QStringLiteral(" perfiles quedan")) +
                             QStringLiteral(" sin cubicar, sin Sección Tipo para su PK o sin terreno: "),
                         partes);
}

// The blank line is added only along with a warning, so a result without warnings ends with no
// trailing space.
QString Avisos_Encaje_Tras_Resultado() {
    const QString& a = Cajeo_Estado.Avisos_Encaje;
    return a.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + a;
}

} // namespace qlm
