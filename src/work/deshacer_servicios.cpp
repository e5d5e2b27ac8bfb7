/*
 * Holds the program's one Servicios_Deshacer, built on the first call and shared by reference.
 */
#include "work/deshacer_servicios.h"

namespace qlm {

Servicios_Deshacer& Deshacer_Servicios() {
    static Servicios_Deshacer s;
    return s;
}

} // namespace qlm
