/*
 * Rebuilds the shared height ramp to suit the current ZMin and ZMax. It has to run before colours
 * are looked up, and again when the heights change side of zero.
 */
#include "view/colores_pon.h"

#include "core/claves.h"
#include "core/estado.h"
#include "view/colores_z.h"

#include <cmath>

namespace qlm {

void Colores_Pon() {
    const double t = Clave_Lee_Numero(QStringLiteral("Tierras"));
    const bool tierras = std::isfinite(t) && std::nearbyint(t) == 1;
    const auto& v = W.Vista_Estado;
    if (v.ZMin < 0 && v.ZMax < 0) {
        if (tierras) Colores_Z_Azules();
        else Colores_Z_Blanco_Azul();
    } else if (v.ZMin <= 0 && 0 <= v.ZMax) {
        Colores_Z_del_Dibujo();
    } else if (tierras) {
        Colores_Z_Rojos();
    } else {
        Colores_Z_Calidos();
    }
}

} // namespace qlm
