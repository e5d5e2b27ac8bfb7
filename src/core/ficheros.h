// Paths and files: splitting paths (either separator, so paths kept by works made on other
// systems still split), existence, the file chooser that remembers a folder per kind of file,
// and the listing of the program's data folders.
#pragma once

#include "core/arreglo.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The part after the last separator ("" for "", the whole path when it has none).
QString S_Extrae_Nombre_de_Ruta(const QString& ruta);
QString Fichero_Nombre(const QString& ruta);

// The file name without its extension when the first point of the name is followed by at most
// three characters ("plano.dxf" -> "plano"); otherwise "" ("plano", "x.y.dxf", "foto.jpeg").
QString S_Extrae_Nomb_sin_Ext(const QString& ruta);

// The file name without its last extension, for naming things after a file ("Plano.v2.top" ->
// "Plano.v2", "foto.jpeg" -> "foto", "plano" -> "plano").
QString Fichero_Nombre_Base(const QString& ruta);

// The folder part without its trailing separator ("C:\a\b.top" -> "C:\a"); a path that already
// names a folder (ends with a separator and has no extension) comes back unchanged.
QString S_Extrae_Ruta_de_Nombre(const QString& ruta);

// -1 when a file or folder of that name exists, else 0. A path written with backslashes is also
// tried with forward slashes.
int16_t Fichero_Existe(const QString& ruta);

// True for an absolute path in either form: "/x", "C:\x", "C:/x" or "\\server\x".
bool Ruta_Es_Absoluta(const QString& ruta);

// The program's read-only data folder of that name, with a trailing "/", and the user's writable
// one beside it (galleries the user adds).
QString Carpeta_Instalacion(const QString& nombre);
QString Carpeta_Usuario(const QString& nombre);

// The folder a chooser starts in the first time a kind of file is chosen: the user's documents
// folder (the program's own folder is not a place for works here).
QString Carpeta_Inicial();

// Lists the files of the data folder `nombre` with extension `extension` (with its point,
// matched ignoring case): names indexed from 1, without folder and extension, or full paths when
// `completo` is -1. The installation's folder first, then the user's.
void Fichero_Instalacion_Lee(const QString& nombre, const QString& extension, int32_t& n,
                             Arreglo<QString>& nombres, int16_t completo);

// The open-file chooser. `nombre` brings the proposed name and takes back the chosen path ("" when
// cancelled). Each caller key keeps its own last folder under section "Quiloma <clave>".
void Fichero_Elige(QString& nombre, const QString& clave, const QString& titulo, const QString& filtro);

} // namespace qlm
