// The three most recent works (settings "Fichero" / "seguridad 1..3", most recent first).
#pragma once

#include <QString>

namespace qlm {

// Puts the path first in the recent list (nothing for an empty path or the one already first).
void Ficheros_Registra(const QString& ruta);

// Entry n (1..3) of the recent list; "" when empty or not a usable path.
QString Fichero_Reciente(int n);

// Takes the path off the recent list, the entries after it moving up (nothing when it is not
// there).
void Ficheros_Quita(const QString& ruta);

} // namespace qlm
