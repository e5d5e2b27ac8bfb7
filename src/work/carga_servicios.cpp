/*
 * Hands out one shared Servicios_Carga, built on the first call.
 */
#include "work/carga_servicios.h"

namespace qlm {

Servicios_Carga& Carga_Servicios() {
    static Servicios_Carga s;
    return s;
}

} // namespace qlm
