/*
 * Makes sure the table holds at least one layer, then flags the layer list for a later refill.
 */
#include "model/capas_lista.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "model/capas_crea.h"
#include "view/capas_estado.h"

namespace qlm {

void LISTA_DE_CAPAS() {
    Guarda_Procedimiento(QStringLiteral("LISTA_DE_CAPAS"), [] {
        if (W.NCapas <= 0) Capas_crea(QStringLiteral("Puntos"), -1, 255, 0, -1, 0, 0, 0);
        Capas_Estado.Capas_Cambiadas = -1;
    });
}

} // namespace qlm
