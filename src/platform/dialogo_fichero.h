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

// Shows the chooser through the dialog service; "" when nothing was chosen.
QString Dialogo_Fichero(const Peticion_Fichero& p);

} // namespace qlm
