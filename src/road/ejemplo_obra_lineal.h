// The small road work shipped among the examples ("Obra Lineal.top"): terrain points with their
// terrain model, and the axis of a road with circular arcs and clothoid–arc–clothoid curves, its
// linear-work settings kept in the work. Built with the program's own constructors and writer.
#pragma once

#include "core/registros.h"

#include <QString>

namespace qlm {

inline const QString Ejemplo_Obra_Lineal_Fichero = QStringLiteral("Obra Lineal.top");

// The linear work's own settings of the example roads, kept in the work: sections every 20 m,
// 15 m to each side, the edges of a 7 m carriageway as offset lines, labels 2 m high.
void Ejemplo_Ajustes_Eje();

// Replaces the work in memory with the example and returns its document.
Documento Ejemplo_Obra_Lineal();

} // namespace qlm
