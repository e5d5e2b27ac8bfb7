/*
 * Counts the points whose codes mark a block instance or reference; the shared count stays 0 while
 * the 3D view is on.
 */
#include "model/bloques_cuenta.h"

#include "view/en3d_estado.h"

namespace qlm {

void Numero_Bloques() {
    Bloques_Cuenta.Bloques_Numero = 0;
    if (En3D_Estado.Activa == -1) return;
    const int32_t n = std::min(W.NPuntos, W.PtoCod.Limite_Superior());
    int32_t c = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const QString& cod = W.PtoCod[i];
        if (cod.startsWith(QLatin1String("**")) || cod.startsWith(QLatin1String("##"))) ++c;
    }
    Bloques_Cuenta.Bloques_Numero = c;
}

} // namespace qlm
