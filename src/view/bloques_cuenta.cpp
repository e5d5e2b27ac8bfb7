#include "view/bloques_cuenta.h"

#include "core/en_paralelo.h"
#include "work/en3d_estado.h"

#include <vector>

namespace qlm {

void Numero_Bloques() {
    Bloques_Cuenta.Bloques_Numero = 0;
    if (En3D_Estado.Activa == -1) return;
    auto& b = Bloques_Cuenta;
    const Arreglo<QString>& codigos = W.PtoCod;   // read only: a shared array stays shared
    const int32_t n = std::min(W.NPuntos, codigos.Limite_Superior());
    if (n != b.Codigos_N || !b.Codigos.Comparte_Con(codigos)) {
        // Each code's characters where they lie: a million codes, no text built for any; a large
        // survey's by ranges on a few threads.
        const size_t partes = n >= 200000 ? Hilos_Disponibles(8) : 1;
        std::vector<int32_t> cuentas(partes, 0);
        En_Paralelo(partes, [&](size_t k) {
            const int32_t a = int32_t(1 + k * size_t(n) / partes), z = int32_t((k + 1) * size_t(n) / partes);
            int32_t c = 0;
            for (int32_t i = a; i <= z; ++i) {
                const QStringView t = codigos.Vista_De(i).Vista();
                if (t.startsWith(QLatin1String("**")) || t.startsWith(QLatin1String("##"))) ++c;
            }
            cuentas[k] = c;
        });
        int32_t c = 0;
        for (const int32_t k : cuentas) c += k;
        b.Codigos = codigos;
        b.Codigos_N = n;
        b.Codigos_Bloques = c;
    }
    b.Bloques_Numero = b.Codigos_Bloques;
}

void Bloques_Cuenta_Pon(const Arreglo<QString>& codigos, int32_t n, int32_t bloques) {
    auto& b = Bloques_Cuenta;
    b.Codigos = codigos;
    b.Codigos_N = n;
    b.Codigos_Bloques = bloques;
}

} // namespace qlm
