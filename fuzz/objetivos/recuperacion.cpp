// The autosave copy ("Bak.top") offered back at the start after a crash, and taken: the work,
// and the path of the user's own file that the copy carries.
#include "objetivo.h"
#include "semillas_obras.h"

#include "work/autoguardado.h"
#include "platform/dialogos.h"

using namespace qlm;

QLM_OBJETIVO(recuperacion, 64) {
    fuzz::Fichero_Temporal(Fichero_Bak(), datos);
    static_cast<Dialogos_Guion&>(Dialogos()).respuestas.push_back(msg::RespSi);
    Leer_Bak();
}

QLM_SEMILLAS(recuperacion) { return fuzz::Obras_Semilla(); }
