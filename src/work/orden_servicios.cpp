/*
 * Holds the one table of command entries, built on first use.
 */
#include "work/orden_servicios.h"

namespace qlm {

Servicios_Orden& Orden_Servicios() {
    static Servicios_Orden s;
    return s;
}

} // namespace qlm
