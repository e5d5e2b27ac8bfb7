#include "app/servicios.h"

#include "exchange/intercambio_servicios.h"
#include "road/eje_ordenes.h"
#include "shell/ayuda.h"
#include "shell/dialogos_qt.h"
#include "terrain/curvado.h"
#include "terrain/mdt_pol.h"

namespace qlm {

void Servicios_Conecta() {
    Servicios_Ventana_Conecta();
    Servicios_Intercambio& s = Intercambio_Servicios();
    s.Ejes_A_Dibujo = [] { Clo_Dib_Genera(); };
    s.Curvado_Calcula = [](int16_t bandera) { Calcula_Curvado(bandera); };
    s.MDT_Polilinea = [](int32_t pol, int16_t anadir, int32_t desde, int32_t hasta) { MDT_Pol(pol, anadir, desde, hasta); };
    s.Ayuda_Dwg = [] { PDF_Muestra(); };
}

} // namespace qlm
