// The small road work shipped among the examples ("Obra Lineal.top"): terrain points with their
// terrain model, and the axis of a road with circular arcs and clothoid–arc–clothoid curves, its
// linear-work settings kept in the work. Built with the program's own constructors and writer.
#pragma once

#include "core/registros.h"

#include <QString>

namespace qlm {

inline const QString Ejemplo_Obra_Lineal_Fichero = QStringLiteral("Obra Lineal.top");

// Replaces the work in memory with the example and returns its document.
Documento Ejemplo_Obra_Lineal();

} // namespace qlm
