// The rows of the other road program's axis, grade-line and cross-section files: plain text in
// Windows-1252, one row per line; a line is a row only when it splits at single blanks into at
// least a given number of pieces (empty ones counted). The first piece is never read; the
// non-empty pieces after it are the row's values in order.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qlm {

// The first `valores` non-empty pieces after the first of each row (fewer when the line has
// fewer), for at most `maximo` rows (the lines after those are not looked at). Lines end in CRLF
// or LF.
std::vector<QStringList> Aplitop_Filas(const QByteArray& bytes, int piezas_minimas, int valores,
                                       size_t maximo = SIZE_MAX);

} // namespace qlm
