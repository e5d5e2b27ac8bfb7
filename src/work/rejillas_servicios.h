// What the work's own edits (the constructors, the undo ring) ask of the pickers' grids above
// them: to be kept in step with a point edit or with arrays replaced whole, instead of being
// rebuilt at the next pick. The program sets them at start-up (Servicios_Conecta in app/); unset,
// nothing is kept in step and the grids are built again when next asked for.
#pragma once

#include "work/sel_indices.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qlm {

struct Servicios_Rejillas {
    std::function<Edicion_Puntos(bool triangulos)> Edicion_Puntos_Empieza = [](bool) { return Edicion_Puntos{}; };
    std::function<void(Edicion_Puntos&, int32_t desde)> Edicion_Puntos_Anadidos = [](Edicion_Puntos&, int32_t) {};
    std::function<void(Edicion_Puntos&, const std::shared_ptr<const Paso_Puntos>&, bool adelante)> Edicion_Puntos_Paso =
        [](Edicion_Puntos&, const std::shared_ptr<const Paso_Puntos>&, bool) {};
    std::function<void(const Edicion_Puntos&)> Edicion_Puntos_Termina = [](const Edicion_Puntos&) {};
    std::function<Edicion_Restauro()> Edicion_Restaura_Empieza = [] { return Edicion_Restauro{}; };
    std::function<void(const Edicion_Restauro&)> Edicion_Restaura_Termina = [](const Edicion_Restauro&) {};
};

Servicios_Rejillas& Rejillas_Servicios();

} // namespace qlm
