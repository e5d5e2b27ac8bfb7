// Today's date as the sheets and listings print it, with Spanish day and month names.
#pragma once

#include <QDate>
#include <QString>

namespace qlm {

// "d mmm yyyy": 5 mar 2024.
QString Fecha_Corta(const QDate& d = QDate::currentDate());
// "dddd, d mmm yyyy": martes, 5 mar 2024.
QString Fecha_Larga(const QDate& d = QDate::currentDate());

} // namespace qlm
