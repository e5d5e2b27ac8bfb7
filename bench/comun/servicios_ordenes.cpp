// Linked into every benchmark: the commands it runs reach the command machinery and keep the
// pickers' grids in step, and the work it opens, loads and cleans is redrawn and refills the
// tree and the layers, as they do in the program, connected before main.
#include "app/servicios.h"

namespace {

const bool conectados = [] {
    qlm::Servicios_Ordenes_Conecta();
    qlm::Servicios_Trabajo_Conecta();
    return true;
}();

} // namespace
