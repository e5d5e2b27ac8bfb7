// Switches of the linear work that the view and the redraws read.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Obra_Lineal_Estado_Datos {
    int16_t Obra_Lineal_Ver = 0;           // -1: the linear-work overlays are shown
    int16_t Obra_Lineal_Calculando = 0;    // -1 while a box-cut or platform computation runs
    // -1 when the axis, grade line or sections changed since the linear work was last
    // regenerated: the full redraw regenerates it only then, not at every redraw.
    int16_t Obra_Lineal_Cambiada = -1;
};

inline Obra_Lineal_Estado_Datos Obra_Lineal;
inline const Reinicio_Registrado Obra_Lineal_reinicio{[] { Obra_Lineal = Obra_Lineal_Estado_Datos{}; }};

} // namespace qlm
