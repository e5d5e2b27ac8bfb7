/*
 * Holds the one service table, built at the first call and shared by all callers.
 */
#include "view/obra_vista_servicios.h"

namespace qlm {

Servicios_Obra_Vista& Obra_Vista_Servicios() {
    static Servicios_Obra_Vista s;
    return s;
}

} // namespace qlm
