/*
 * Builds Spanish dates from fixed name tables, so the result does not depend on the system locale.
 */
#include "kernels/fechas.h"

namespace qlm {

QString Fecha_Corta(const QDate& d) {
    static const char* const meses[12] = {"ene", "feb", "mar", "abr", "may", "jun",
                                          "jul", "ago", "sep", "oct", "nov", "dic"};
    return QString::number(d.day()) + u' ' + QString::fromLatin1(meses[d.month() - 1]) + u' ' +
           QString::number(d.year());
}

QString Fecha_Larga(const QDate& d) {
    // Monday is day 1 in Qt, hence the order and the minus one; accented names need fromUtf8.
    static const char* const dias[7] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    return QString::fromUtf8(dias[d.dayOfWeek() - 1]) + QStringLiteral(", ") + Fecha_Corta(d);
}

} // namespace qlm
