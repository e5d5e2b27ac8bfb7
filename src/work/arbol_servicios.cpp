/*
 * Keeps one shared set of service entries, built on first use.
 */
#include "work/arbol_servicios.h"

namespace qlm {

Servicios_Arbol& Arbol_Servicios() {
    static Servicios_Arbol s;
    return s;
}

} // namespace qlm
