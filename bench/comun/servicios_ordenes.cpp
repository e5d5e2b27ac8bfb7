// Linked into every benchmark: the program's own wiring, connected before main, with the scripted
// dialogs (and so the scripted windows) in place of the window's, so that a benchmark never waits on a question.
#include "app/servicios.h"
#include "platform/dialogos.h"

namespace {

const bool conectados = [] {
    qlm::Servicios_Conecta();
    qlm::Dialogos_Guion_Instala();
    return true;
}();

} // namespace
