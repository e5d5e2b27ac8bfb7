#include "work/instancia.h"

#include "work/fichero_estado.h"

#include <QDir>
#include <QLockFile>

namespace qlm {

bool Instancia_Principal() {
    if (Instancia.Consultada == -1) return Instancia.Principal;
    Instancia.Consultada = -1;
    auto cerrojo = std::make_shared<QLockFile>(QDir(Carpeta_Programa()).filePath(QStringLiteral("Quiloma.lck")));
    // The lock is held for the whole run, so its age says nothing (0: never stale by age); a
    // lock whose owner process is gone is taken over, so a killed copy never blocks the next.
    cerrojo->setStaleLockTime(0);
    Instancia.Principal = cerrojo->tryLock(0);
    if (Instancia.Principal) Instancia.Cerrojo = std::move(cerrojo);
    return Instancia.Principal;
}

} // namespace qlm
