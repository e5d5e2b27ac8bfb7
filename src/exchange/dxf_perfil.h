// The DXF file chooser shared by the exports, and the opening and committing of the file written.
#pragma once

#include <QString>
#include <cstdint>

class QIODevice;
class QSaveFile;

namespace qlm {

// The DXF file chooser: starts in the folder of the last DXF file chosen (for reading or writing)
// and remembers the folder of the one chosen. A name to save without extension gets ".dxf".
QString Dxf_Elige(const QString& titulo, const QString& filtro, bool guardar, const QString& nombre);

// Asks for the DXF file to write, starting in the folder used last time, and remembers the folder
// of the file chosen. "" when cancelled. A name without extension gets ".dxf".
QString Elige_Dxf();

// Opens `ruta` for the whole-file write of a DXF; false (after telling the user) when it cannot.
bool Dxf_Fichero_Abre(QSaveFile& f);
// Commits it; false (after telling the user) when the disk refused it.
bool Dxf_Fichero_Cierra(QSaveFile& f, bool escrito);

} // namespace qlm
