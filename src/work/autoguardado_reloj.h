// The autosave timer: a one-minute tick counts the minutes since the work first changed after
// the last autosave; after the chosen number of minutes the autosave is due, and it is written
// at once when nothing is under way, or else after the next command, never in the middle of one.
// Any change of the work counts, however it was drawn: a killed program loses at most one
// period of work.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// The period itself is the autosave's interval (Autoguardado_Estado.Intervalo, core/autoguardado.h).
struct Reloj_Autoguardado_Datos {
    int16_t Minutos = 0;                   // minutes counted since the work changed
    int16_t Pendiente = 0;                 // -1 an autosave is due
    int64_t Cambios_Escritos = -1;         // the work's change count at the last autosave
    int32_t NDibujos_Escritos = -1;        // and its number of drawings
    bool Activo = false;                   // the timer runs
};

inline Reloj_Autoguardado_Datos Reloj_Autoguardado;
inline const Reinicio_Registrado Reloj_Autoguardado_reinicio{[] { Reloj_Autoguardado = Reloj_Autoguardado_Datos{}; }};

// Whether the work holds changes that neither its file nor the last autosave has: edits in the
// working arrays count before anything packs them.
bool Trabajo_Cambiado_Desde_Autoguardado();

// The minute tick: counts, marks the autosave due, and writes a due one when nothing is under
// way (no command running, no mouse button held).
void timerAutoG_Timer();

// Writes a due autosave when nothing is under way (long process, drawing rebuild, redraw, 3D
// view) and no copy is still being written; otherwise it stays due and a later command writes it.
// The copy is written on a worker thread (Autoguardado_Aparte): returns true when its write began.
bool Guardadolo();

// Command "1204": asks the period and stores it (" Desactivar" gives 600 minutes; accepting
// without a choice switches the timer off for this run).
void Autoguardado_Pon();

} // namespace qlm
