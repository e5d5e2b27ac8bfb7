// A plan of 100 × 100 m with a terrain model, for the section commands driven by clicks.
#pragma once

#include "commands/arnes.h"
#include "perfiles/modelo_prueba.h"

namespace qlm::prueba {

// The plan as the only drawing of the work, polylines shown, twenty pixels a metre.
inline void Plano_Con_Modelo() {
    Obra_Un_Dibujo();
    Vista_Fija();
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Vista_Estado.Escala = 0.05;
    Malla::Aleatoria(10, 10, 10).Al_Dibujo();
}

} // namespace qlm::prueba
