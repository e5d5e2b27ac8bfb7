/*
 * Resets the process-wide state: first the three main structs, then each registered subsystem in
 * order of registration.
 */
#include "core/estado.h"

#include <vector>

namespace qlm {

namespace {
std::vector<void (*)()>& reinicios() {
    // Local, so the list exists whenever a static Reinicio_Registrado in another unit registers
    // during start-up.
    static std::vector<void (*)()> lista;
    return lista;
}
} // namespace

Reinicio_Registrado::Reinicio_Registrado(void (*reinicia)()) { reinicios().push_back(reinicia); }

void Estado_Reiniciar() {
    Doc = Documento{};
    W = Trabajo{};
    Sesion = Estado_Sesion{};
    for (auto f : reinicios()) f();
}

} // namespace qlm
