// Appending the drawings of another work to the open one.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Appends a one-drawing work chosen by the user as a new "BLOQUE" drawing.
void Fichero_Anadir();

// Appends every drawing (but DATOS1) of the work at `ruta` after the last drawing; the active
// drawing stays. A name that is not found is taken inside the program folder.
void Anade_Quiloma_S(QString& ruta);

// Appends every drawing of the work at `ruta` and, unless `quedarse` is -1, makes the last one
// active. An old single-drawing work is appended as one new drawing named after its file.
void Anade_Quiloma_Todo(const QString& ruta, int16_t quedarse);

} // namespace qlm
