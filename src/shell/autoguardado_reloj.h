// The autosave timer: a one-minute tick counts the minutes in which the work changed; after the
// chosen number of such minutes the autosave is marked due, and it is written after the next
// command, never in the middle of one.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// The period itself is the autosave's interval (Autoguardado_Estado.Intervalo, core/autoguardado.h).
struct Reloj_Autoguardado_Datos {
    int16_t Minutos = 0;                   // minutes counted since the last mark
    int16_t Pendiente = 0;                 // -1 an autosave is due
    int64_t Generacion_Vista = 0;          // the work's change count at the last tick
    bool Activo = false;                   // the timer runs
};

inline Reloj_Autoguardado_Datos Reloj_Autoguardado;
inline const Reinicio_Registrado Reloj_Autoguardado_reinicio{[] { Reloj_Autoguardado = Reloj_Autoguardado_Datos{}; }};

// A count that changes whenever the work changes (full redraws and edits of the work).
int64_t Trabajo_Generacion();

// The minute tick.
void timerAutoG_Timer();

// Writes a due autosave when nothing is under way (long process, drawing rebuild, redraw, 3D
// view); otherwise it stays due and a later command writes it. Returns true when it was written.
bool Guardadolo();

// Command "1204": asks the period and stores it (" Desactivar" gives 600 minutes; accepting
// without a choice switches the timer off for this run).
void Autoguardado_Pon();

} // namespace qlm
