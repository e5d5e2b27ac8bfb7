// The native work codec. Any bytes read or are refused with a message; a work that reads writes
// back, and what it writes reads back and writes the same bytes again.
#include "objetivo.h"
#include "semillas_obras.h"

#include "core/fichero_top.h"

using namespace qlm;

QLM_OBJETIVO(obra, 32) {
    const Top_Lectura r = Top_Lee(datos.constData(), datos.size());
    if (!r.ok) {
        QLM_EXIGE(!r.error.isEmpty());
        return;
    }
    if (r.version != Top_Version::V600) return;
    QByteArray b, otra;
    QString error;
    QLM_EXIGE(Top_Escribe(r.documento, b, error));
    const Top_Lectura s = Top_Lee(b.constData(), b.size());
    QLM_EXIGE(s.ok);
    QLM_EXIGE(Top_Escribe(s.documento, otra, error));
    QLM_EXIGE(otra == b);
}

QLM_SEMILLAS(obra) { return fuzz::Obras_Semilla(); }
