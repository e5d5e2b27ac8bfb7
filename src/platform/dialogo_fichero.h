// The file chooser: a Qt file dialog behind the dialog service (scripted in tests).
#pragma once

#include "platform/dialogos.h"

#include <QStringList>

namespace qlm {

// A filter "description|pattern|description|pattern..." as Qt name filters "description (patterns)".
// Patterns are made to match ignoring case (works keep ".Top" files while filters say "*.top"),
// and several patterns of one entry may be separated by ";".
QStringList Filtro_A_Qt(const QString& filtro);

// A glob pattern that matches its letters in either case ("*.top" -> "*.[tT][oO][pP]").
QString Patron_Sin_Mayusculas(const QString& patron);

// Where the chooser opens and the name it proposes. A proposal that is an existing folder (the
// program folder a new work proposes, say) is where it opens, with no name: kept as a name it
// would be chosen as a file, and "Guardar" would only open the folder.
struct Inicio_Fichero {
    QString carpeta, nombre;
};
Inicio_Fichero Fichero_Inicio(const Peticion_Fichero& p);

// The type a chooser shows for a file: the description of the first filter entry whose patterns
// the name matches (letter case aside), "" when none does. Files of the program's own formats
// are described by their filter ("Quiloma" for a work) where the system knows no type for them.
QString Fichero_Tipo_De_Filtro(const QString& filtro, const QString& nombre);

// Shows the chooser through the dialog service; "" when nothing was chosen.
QString Dialogo_Fichero(const Peticion_Fichero& p);

} // namespace qlm
