// Linked into every benchmark: the commands it runs reach the command machinery and keep the
// pickers' grids in step, the work it opens, loads and cleans is redrawn and refills the tree and
// the layers, and the redraws reach the subsystems they paint, as they do in the program,
// connected before main.
#include "app/redibujo_servicios.h"
#include "app/servicios.h"
#include "view/redibujo_servicios.h"

namespace {

const bool conectados = [] {
    qlm::Servicios_Ordenes_Conecta();
    qlm::Servicios_Trabajo_Conecta();
    qlm::Servicios_Redibujo_Conecta();
    return true;
}();

} // namespace
