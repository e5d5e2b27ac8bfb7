/*
 * Holds the one table of redraw entries, built on first use.
 */
#include "work/redibujo_servicios.h"

namespace qlm {

Servicios_Redibujo& Redibujo_Servicios() {
    static Servicios_Redibujo s;
    return s;
}

} // namespace qlm
