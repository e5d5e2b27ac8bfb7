// Previews of the selection being moved or copied: at every mouse move the clean copy of the
// picture comes back and the selection is painted shifted to the cursor.
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "model/pol_edicion_raton.h"
#include "view/redibujo_ligero.h"

namespace qlm {

void Pasos_Previas(Pasos_Tablas& p) {
    const auto L = [](const char* s) { return QString::fromUtf8(s); };
    p.Previa_A.Pon({L("seleccion_mover")}, [](Paso_Clic& c) {
        Dibuja_Temp_Entidades(Inter.Pto1_X, Inter.Pto1_Y, c.X, c.Y);
        // The segments drawn at the next move follow the selection as it is now.
        Pol_Edicion_Raton();
    });
    p.Previa_A.Pon({L("seleccion_copiar")}, [](Paso_Clic& c) { Dibuja_Temp_Entidades(Inter.Pto1_X, Inter.Pto1_Y, c.X, c.Y); });
}

} // namespace qlm
