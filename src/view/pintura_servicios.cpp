/*
 * Holds the one table of painter entries, created on the first call and shared by all callers.
 */
#include "view/pintura_servicios.h"

namespace qlm {

Servicios_Pintura& Pintura_Servicios() {
    static Servicios_Pintura s;
    return s;
}

} // namespace qlm
