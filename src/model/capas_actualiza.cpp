#include "model/capas_actualiza.h"

#include "core/estado.h"
#include "model/capas_lista.h"
#include "platform/picture.h"

namespace qlm {

void CAPAS_ACTUALIZA(int16_t) {
    if (W.NCapas == 0) {
        W.NCapas = 1;
        W.Capa_Datos.Redim_Preserve(std::max(1, W.Capa_Datos.Limite_Superior()));
        Capa_Datos& c = W.Capa_Datos[1];
        c.Nombre = QStringLiteral("Puntos");
        c.Activa = -1;
        c.Color = RGB(255, 255, 0);
        W.CapaActual = 1;
    }
    LISTA_DE_CAPAS();
}

} // namespace qlm
