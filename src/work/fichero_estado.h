// State of the work as a file: the window caption (which also records the work's path), the
// text of a document drawing as the text box shows it, and the count of unsaved changes.
#pragma once

#include "core/estado.h"
#include "platform/disco.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Fichero_Estado_Datos {
    QString Titulo;                        // "Quiloma " + edition + ": " + path (or " : ")
    QString Ruta;                          // the work's path as the caption shows it
    QString Texto_Documento;               // Text1: body of the active OTROS drawing
    int64_t Cambios = 0;                   // changes since the work was loaded, saved or begun
    int32_t NDibujos_Guardados = 1;        // drawings the work had when it was loaded or saved
    // The work file as this run last read or wrote it: a save over it that finds another stamp
    // (another run saved it meanwhile) asks first.
    QString Disco_Ruta;
    Sello_Fichero Disco_Sello;
};

inline Fichero_Estado_Datos Fichero_Estado;
inline const Reinicio_Registrado Fichero_Estado_reinicio{[] { Fichero_Estado = Fichero_Estado_Datos{}; }};

// The caption after a load (separador ": ") or a save (" : "), shown in the window; the path it
// names is the current work's path.
void Titulo_Pon_Ruta(const QString& ruta, const QString& separador = QStringLiteral(": "));

// The program's own writable folder (no trailing separator): "Bak.top" and new works live there.
// QUILOMA_DATA_DIR redirects it (tests use a temporary folder).
QString Carpeta_Programa();

// Counts one change of the work (a command, a recorded snapshot that differs, a drawing added).
inline void Trabajo_Cambiado() { ++Fichero_Estado.Cambios; }
// The work in memory equals its file (after a load, a save or a new work).
inline void Trabajo_Guardado() {
    Fichero_Estado.Cambios = 0;
    Fichero_Estado.NDibujos_Guardados = Doc.NDibujos;
}

} // namespace qlm
