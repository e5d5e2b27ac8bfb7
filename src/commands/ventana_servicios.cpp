/*
 * Holds the one window-services table, built on first call and shared.
 */
#include "commands/ventana_servicios.h"

namespace qlm {

Servicios_Ventana_Ordenes& Ventana_Ordenes_Servicios() {
    static Servicios_Ventana_Ordenes s;
    return s;
}

} // namespace qlm
