#include "view/bloques_cuenta.h"

#include "view/en3d_estado.h"

namespace qlm {

void Numero_Bloques() {
    Bloques_Cuenta.Bloques_Numero = 0;
    if (En3D_Estado.Activa == -1) return;
    auto& b = Bloques_Cuenta;
    const Arreglo<QString>& codigos = W.PtoCod;   // read only: a shared array stays shared
    const int32_t n = std::min(W.NPuntos, codigos.Limite_Superior());
    if (n != b.Codigos_N || !b.Codigos.Comparte_Con(codigos)) {
        int32_t c = 0;
        // Each code's characters where they lie: a million codes, no text built for any.
        for (int32_t i = 1; i <= n; ++i) {
            const QStringView t = codigos.Vista_De(i).Vista();
            if (t.startsWith(QLatin1String("**")) || t.startsWith(QLatin1String("##"))) ++c;
        }
        b.Codigos = codigos;
        b.Codigos_N = n;
        b.Codigos_Bloques = c;
    }
    b.Bloques_Numero = b.Codigos_Bloques;
}

} // namespace qlm
