// What a press on the drawing does to the selection while no command is pending: the polyline
// under the cursor joins the selection, and the second press of a selection window selects by it.
#include "commands/busca_polilinea.h"
#include "view/interaccion.h"
#include "commands/ordenes_servicios.h"
#include "view/sel_estado.h"
#include "commands/sel_ventana.h"
#include "work/seleccion_estado.h"
#include "commands/seleccion_ops.h"

namespace qlm {

void Raton_Pol_Selecciona(int32_t pol) {
    Seleccion.Pol_Bajo_Cursor = pol;
    // While a command is pending the polyline is picked for it, not selected: it keeps the
    // highlight of the pointer, and no mark of a selection is painted that nothing would remove.
    if (Inter.Orden_Actual.isEmpty()) Polilinea_Senala(pol, 3, 0);
    Sel_Pol_y_Propiedades();
}

void Raton_Sel_Ventana() {
    Inter.Ventana_Sel.Visible = false;
    Sel_Ventana(QString());
    Seleccion_Marca();
}

} // namespace qlm
