// Several copies of the program may run at once for the same user. One of them, the first, owns
// the autosave file and the clean-end mark: it alone offers a crashed run's work back, writes the
// autosave and deletes it at a clean exit, so that one copy never offers, overwrites or deletes
// the work of another that is still running.
#pragma once

#include "core/estado.h"

#include <memory>

class QLockFile;

namespace qlm {

struct Instancia_Datos {
    std::shared_ptr<QLockFile> Cerrojo;    // held while this copy owns the autosave
    int16_t Consultada = 0;                // -1 once the lock was tried
    bool Principal = false;
};
inline Instancia_Datos Instancia;
inline const Reinicio_Registrado Instancia_reinicio{[] { Instancia = Instancia_Datos{}; }};

// True when this copy owns the autosave and the clean-end mark (the lock is tried once; a lock
// left by a copy that died is taken over).
bool Instancia_Principal();

} // namespace qlm
