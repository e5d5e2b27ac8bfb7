#include "view/redibujo_servicios.h"

#include "commands/interaccion.h"
#include "commands/iniciar.h"
#include "commands/sel_estado.h"
#include "commands/seleccion_ops.h"
#include "commands/teclado.h"
#include "model/capas_ordenes.h"
#include "terrain/colores_z.h"

namespace qlm {

Servicios_Redibujo_Datos Servicios_Redibujo_Conectados() {
    Servicios_Redibujo_Datos s;
    // Height colour ramp.
    s.Color_de_Indice = [](int32_t i) { return Color_de_Indice(i); };
    s.Colores_Z_Numero = [] { return Colores_Z.Colores_Z_Pasos; };
    // Selection and picking.
    s.MOSTRAR_PROPIEDADES = [] { MOSTRAR_PROPIEDADES(); };
    // The vertex total of the status bar.
    s.Vertices_Total_Muestra = [] { Vertices_Total_Muestra(); };
    s.Cercana_Activa = [] { return Captura.Modo_Cercano == -1; };
    s.Cercano_Activo = [] { return Captura.Cercano_Activo == -1; };
    // A full redraw wipes the highlight of the polyline under the cursor.
    s.Polilinea_Resaltada_Olvida = [] { Captura.Pol_Senalada = 0; };
    // The pending command and the window's keys. A zoom window ends the pending command but
    // keeps the selection.
    s.Orden_Actual = [] { return Inter.Orden_Actual; };
    s.Form_KeyDown = [](int tecla, int mayus) { Form_KeyDown(tecla, mayus); };
    s.Orden_Termina = [] { Orden_Termina(-1); };
    return s;
}

} // namespace qlm
