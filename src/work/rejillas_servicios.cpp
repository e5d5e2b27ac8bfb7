/*
 * Holds the one table of grid entries, built on first use.
 */
#include "work/rejillas_servicios.h"

namespace qlm {

Servicios_Rejillas& Rejillas_Servicios() {
    static Servicios_Rejillas s;
    return s;
}

} // namespace qlm
