// The work named on the command line, read on a thread of its own while the window is built.
#pragma once

#include "core/fichero_top.h"

#include <QString>

namespace qlm {

// Starts reading the work at `ruta` on a thread of its own (the reader keeps no state, so it can
// run beside the window being built). A second call replaces the first.
void Lectura_Adelantada_Empieza(const QString& ruta);

// The work at `ruta` read: what the thread read when it read this very path and the file has
// not changed since (size and time of change), waiting for the thread if needed; otherwise the
// file read now. Either way the read started ahead is given up.
Top_Lectura Lectura_Adelantada_Toma(const QString& ruta);

// Gives up the read started ahead, if any (the work it read was not opened).
void Lectura_Adelantada_Suelta();

} // namespace qlm
