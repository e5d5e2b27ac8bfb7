// Opening a work file in the program: the read, the repairs, the unpack of the active drawing,
// the layer list and work tree, the undo ring and the redraw of what the file holds.
#include "objetivo.h"
#include "semillas_obras.h"

#include "work/fichero_obra.h"
#include "platform/dialogos.h"

using namespace qlm;

QLM_OBJETIVO(obra_abrir, 64) {
    const QString ruta = fuzz::Fichero_Temporal(QStringLiteral("obra.top"), datos);
    if (Fichero_Carga(ruta, 0) == -1) return;
    // Not opened: the user was told why.
    const auto& g = static_cast<Dialogos_Guion&>(Dialogos());
    QLM_EXIGE(!g.mostrados.empty() || !g.informes.empty());
}

QLM_SEMILLAS(obra_abrir) { return fuzz::Obras_Semilla(); }
