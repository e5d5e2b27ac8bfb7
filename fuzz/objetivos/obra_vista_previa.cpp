// The thumbnail of a work in the works viewer, drawn straight from the file.
#include "objetivo.h"
#include "semillas_obras.h"

#include "work/ejemplos.h"

using namespace qlm;

QLM_OBJETIVO(obra_vista_previa, 32) {
    const QImage img = Obra_Vista_Previa(fuzz::Fichero_Temporal(QStringLiteral("vista.top"), datos), QSize(160, 120));
    QLM_EXIGE(img.isNull() || img.size() == QSize(160, 120));
}

QLM_SEMILLAS(obra_vista_previa) { return fuzz::Obras_Semilla(); }
