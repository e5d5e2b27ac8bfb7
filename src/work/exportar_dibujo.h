// Exporting the active drawing alone to a work file of its own, or a typical section to the
// user's typical-section gallery.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Command "export drawing".
void Dib_Exportar();

// The dialog of the file name (and, for a typical section, whether it goes to the gallery).
// Both keep their values when the dialog is cancelled.
void Propiedades_Exportat_Quiloma(QString& nombre, int32_t& galeria);

// A typed name fit to become a file name: not empty, no folder separators, no "..", no control
// characters.
bool Nombre_Fichero_Valido(const QString& nombre);

// The name with ".top" appended unless it already ends with it (any case).
QString Con_Extension_Top(const QString& nombre);

// The user's typical-section gallery folder (with a trailing separator).
QString Galeria_Secciones_Usuario();

} // namespace qlm
