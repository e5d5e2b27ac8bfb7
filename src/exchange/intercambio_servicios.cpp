/*
 * Holds the one shared set of services, built on first use.
 */
#include "exchange/intercambio_servicios.h"

namespace qlm {

Servicios_Intercambio& Intercambio_Servicios() {
    static Servicios_Intercambio s;
    return s;
}

} // namespace qlm
