// State of the work as a file: the window caption (which also records the work's path), the
// text of a document drawing as the text box shows it, and the count of unsaved changes.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Fichero_Estado_Datos {
    QString Titulo;                        // "Quiloma " + edition + ": " + path (or " : ")
    QString Texto_Documento;               // Text1: body of the active OTROS drawing
    int64_t Cambios = 0;                   // changes since the work was loaded, saved or begun
};

inline Fichero_Estado_Datos Fichero_Estado;
inline const Reinicio_Registrado Fichero_Estado_reinicio{[] { Fichero_Estado = Fichero_Estado_Datos{}; }};

// Counts one change of the work (a command, a recorded snapshot that differs, a drawing added).
inline void Trabajo_Cambiado() { ++Fichero_Estado.Cambios; }
// The work in memory equals its file (after a load, a save or a new work).
inline void Trabajo_Guardado() { Fichero_Estado.Cambios = 0; }
// True when the work holds changes that were not saved.
inline bool Trabajo_Sin_Guardar() { return Fichero_Estado.Cambios != 0; }

} // namespace qlm
