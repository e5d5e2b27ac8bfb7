// The work named on the command line, read on a thread of its own while the window is built.
#pragma once

#include "core/fichero_top.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace qlm {

// Starts reading the work at `ruta` on a thread of its own (the reader keeps no state, so it can
// run beside the window being built). A second call replaces the first, unless it names the same
// file, unchanged, whose read is still to be taken: that read goes on.
void Lectura_Adelantada_Empieza(const QString& ruta);

// The work at `ruta` read: what the thread read when it read this very path and the file has
// not changed since (size and time of change), waiting for the thread if needed; otherwise the
// file read now. Either way the read started ahead is given up.
Top_Lectura Lectura_Adelantada_Toma(const QString& ruta);

// Gives up the read started ahead, if any (the work it read was not opened).
void Lectura_Adelantada_Suelta();

// Once the read ahead has ended, the memory the first drawing of that work will write for the
// first time (its points' picture positions, its triangles dealt to zones and strips) is faulted
// in by threads of their own while the window is still being built: on a virtual machine under
// load a page written for the first time may cost more than its writing, and the drawing's passes
// would meet hundreds of megabytes of them. Nothing is held for good: this gives the memory back
// to the heap (the threads stopped where they were), where the drawing that follows carves its
// arrays from it. The read's own state is not touched, so it may be called before or after the
// work is taken.
void Lectura_Adelantada_Memoria_Suelta();

// The bytes faulted in ahead for the first drawing of a work of `puntos` points and `triangulos`
// triangles, read from a file of `bytes`: about what its first drawing writes for the first time,
// never more than three times the file.
size_t Lectura_Adelantada_Memoria_Bytes(int64_t puntos, int64_t triangulos, int64_t bytes);

} // namespace qlm
