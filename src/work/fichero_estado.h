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
    // Of those, the changes found in the entities of the drawing of Ranura_Guardada (a pack that
    // finds them changed, an undo, a redo): the work taken back to that snapshot has none of them.
    int64_t Cambios_Del_Guardado = 0;
    // The undo ring's slot that holds the entities of the work as it was loaded or saved (0: none
    // known). The ring keeps it pointing at that snapshot while the snapshot stays in the ring.
    int32_t Ranura_Guardada = 0;
    // The records of the other drawings when the first such slot of drawing Dibujo_Guardado was
    // marked (that drawing's left empty; shared with the records, no copy): the work is as saved
    // only while they are these.
    Arreglo<Dibujo> Otros_Guardados;
    int32_t Dibujo_Guardado = 0;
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

// Counts one change of the work (a command, a drawing added or renamed, ...). The changes found in
// the active drawing's entities by a pack or an undo count through Trabajo_Cambiado_Dibujo.
inline void Trabajo_Cambiado() { ++Fichero_Estado.Cambios; }
// The work holds no change (after a load, a save, a new work, or repairs packed as its own).
inline void Trabajo_Sin_Cambios() {
    Fichero_Estado.Cambios = 0;
    Fichero_Estado.Cambios_Del_Guardado = 0;
}
// The data drawing DATOS1, where the work keeps its road settings, as a confirmed settings dialog
// finds it. No pack looks at a drawing other than the active one, so Cuenta, after the dialog's
// writes, counts a change of the work when they changed that drawing: closing then asks to save
// them, while a dialog confirmed as it was shown leaves nothing to save.
class Datos1_Antes {
public:
    Datos1_Antes();
    void Cuenta() const;

private:
    int32_t dibujos_ = 0;
    bool habia_ = false;
    Dibujo antes_;                          // shares the record's arrays: nothing is copied
};

// The work in memory equals its file (after a load, a save or a new work). Which snapshot holds
// it is known again at the next command's start.
inline void Trabajo_Guardado() {
    Trabajo_Sin_Cambios();
    Fichero_Estado.Ranura_Guardada = 0;
    Fichero_Estado.Otros_Guardados = Arreglo<Dibujo>();
    Fichero_Estado.Dibujo_Guardado = 0;
    Fichero_Estado.NDibujos_Guardados = Doc.NDibujos;
}

} // namespace qlm
