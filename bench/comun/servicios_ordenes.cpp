// Linked into every benchmark: the commands it runs reach the command machinery and keep the
// pickers' grids in step as they do in the program, connected before main.
#include "app/servicios.h"

namespace {

const bool conectados = [] {
    qlm::Servicios_Ordenes_Conecta();
    return true;
}();

} // namespace
