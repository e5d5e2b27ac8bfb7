// Appending another work to the open one (every drawing of it, the last one made active).
#include "objetivo.h"
#include "semillas_obras.h"

#include "core/estado.h"
#include "model/fichero_anadir.h"

using namespace qlm;

QLM_OBJETIVO(obra_anadir, 64) {
    fuzz::Obra_Un_Plano();
    Anade_Quiloma_Todo(fuzz::Fichero_Temporal(QStringLiteral("anadida.top"), datos), 0);
}

QLM_SEMILLAS(obra_anadir) { return fuzz::Obras_Semilla(); }
