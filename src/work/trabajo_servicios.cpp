/*
 * Hands every caller one shared service table, built on first call.
 */
#include "work/trabajo_servicios.h"

namespace qlm {

Servicios_Trabajo& Trabajo_Servicios() {
    static Servicios_Trabajo s;
    return s;
}

} // namespace qlm
