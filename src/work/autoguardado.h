// Autosave and recovery: the work is written every few minutes to "Bak.top" in the program
// folder; a clean exit deletes it, so finding it at start means the last run ended badly and the
// user is offered the work back under the path it had.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Autoguardado_Datos {
    int32_t Intervalo = 1;                 // minutes between autosaves
    QString Ultimo_Error;                  // why the last autosave failed ("" when it worked)
};
inline Autoguardado_Datos Autoguardado_Estado;
inline const Reinicio_Registrado Autoguardado_reinicio{[] { Autoguardado_Estado = Autoguardado_Datos{}; }};

// Full path of "Bak.top".
QString Fichero_Bak();

// Writes the whole work to "Bak.top" (atomically; the previous copy stays whole on a failure,
// which is shown in the status label). The work's path travels in the saved copy only: the work
// in memory is not touched beyond the pack.
void Autoguardado();

// The same write on a worker thread: the work is packed and copied here (the copy shares its
// arrays, so an edit meanwhile copies only what it writes), the window goes on at once and takes
// the outcome when the copy is written. False when there is nothing to write or a copy is still
// being written.
bool Autoguardado_Aparte();
// Whether a copy is being written aside (one that has ended is taken here).
bool Autoguardado_En_Curso();
// Waits for the copy being written aside, if any, and takes its outcome: the status label, and
// the work's change count that the copy holds, so that the changes made while it was written are
// still due.
void Autoguardado_Espera();

// The work was just written to its own file, so the autosave copy is older than it: the copy is
// deleted, so that a crash before the next change never offers it back as the latest work, and
// the timer starts counting afresh from the saved work.
void Autoguardado_Superado();

// Offers the work of "Bak.top" back when the file exists; any answer but Yes deletes it.
void Leer_Bak();

// The interval dialog: on acceptance `minutos` becomes the chosen interval (600 for
// " Desactivar", 0 when nothing was chosen); a cancelled dialog leaves it unchanged.
void Autoguardado_Intervalo(int32_t& minutos);

} // namespace qlm
