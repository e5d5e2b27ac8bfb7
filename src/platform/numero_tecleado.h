// A number the user typed into a table cell or a box: decimal point or decimal comma, blanks
// around it allowed.
#pragma once

#include <QString>
#include <cmath>
#include <optional>

namespace qlm {

// The number, or none when the text is not a finite number.
inline std::optional<double> Numero_Tecleado(const QString& texto) {
    bool ok = false;
    const double v = QString(texto).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace qlm
