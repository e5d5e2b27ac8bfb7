// What the work's own edits (the constructors, the undo ring) ask of the pickers' grids above
// them: to be kept in step with a point edit or with arrays replaced whole, instead of being
// rebuilt at the next pick. Servicios_Conecta (app/servicios.cpp) connects every entry; the seams'
// test names any left unset.
#pragma once

#include "work/sel_indices.h"

#include <cstdint>
#include "core/servicio.h"
#include <memory>

namespace qlm {

struct Servicios_Rejillas {
    Entrada<Edicion_Puntos(bool triangulos)> Edicion_Puntos_Empieza{"Servicios_Rejillas", "Edicion_Puntos_Empieza"};
    Entrada<void(Edicion_Puntos&, int32_t desde)> Edicion_Puntos_Anadidos{"Servicios_Rejillas", "Edicion_Puntos_Anadidos"};
    Entrada<void(Edicion_Puntos&, const std::shared_ptr<const Paso_Puntos>&, bool adelante)> Edicion_Puntos_Paso{"Servicios_Rejillas", "Edicion_Puntos_Paso"};
    Entrada<void(const Edicion_Puntos&)> Edicion_Puntos_Termina{"Servicios_Rejillas", "Edicion_Puntos_Termina"};
    Entrada<Edicion_Restauro()> Edicion_Restaura_Empieza{"Servicios_Rejillas", "Edicion_Restaura_Empieza"};
    Entrada<void(const Edicion_Restauro&)> Edicion_Restaura_Termina{"Servicios_Rejillas", "Edicion_Restaura_Termina"};
};

Servicios_Rejillas& Rejillas_Servicios();

} // namespace qlm
