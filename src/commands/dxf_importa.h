// Command 1311: the drawings of a DXF file appended to the work, the first named after the file
// and opened with settings suited to a CAD drawing, and the repeated points offered for removal.
#pragma once

#include <QString>

namespace qlm {

// The open dialog of DXF files, starting in the folder used last; "" when cancelled. `nombre` is
// the name proposed.
QString DXF_lee(const QString& nombre = QString());

void Leer_DXF();

} // namespace qlm
