// Polylines written as lists of point numbers: "1 - 100 1" joins points 1 to 100 and closes on
// point 1. The list is read from typed fields, and a vertex list is written back compactly.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

// The vertex list read from the fields (1..n of `campos`; element 0 is not read), or the message
// that refuses it. `estricto` is the reading of a newly typed list (every field must be a point
// number from 1 to `npuntos` or the range command, numbers read with a decimal comma too);
// otherwise the editor's reading (fields that read as 0 are skipped, plain numeric reading). Equal
// neighbouring entries are kept once.
struct Lista_Numeros {
    std::vector<int32_t> vertices;
    QString error;                         // empty when the list was read
};
Lista_Numeros Poli_Lista_Numeros(const QStringList& campos, int32_t npuntos, bool estricto);

// The compact form of a vertex list: runs of three or more numbers counting up or down by one
// written "first - last", each item followed by one blank.
QString Poli_Reduce_Lista(std::span<const int32_t> vertices);

} // namespace qlm
