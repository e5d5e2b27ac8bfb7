/*
 * Each wrapper returns a new step that owns the given action and makes its test at every run,
 * dropping that run when the test fails.
 */
#include "commands/clic_planta.h"

#include "work/en3d_estado.h"

#include <utility>

namespace qlm {

Paso_Accion En_Planta(Paso_Accion accion) {
    return [accion = std::move(accion)](Paso_Clic& c) {
        if (Clic_En_Planta(c.X, c.Y)) accion(c);
    };
}

Paso_Accion Previa_En_Planta(Paso_Accion accion) {
    return [accion = std::move(accion)](Paso_Clic& c) {
        if (En3D_Estado.Activa != -1) accion(c);
    };
}

} // namespace qlm
