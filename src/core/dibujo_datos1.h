// The hidden DATOS1 drawing, which keeps the per-work road data in its point and text slots.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Dibujos_Estado_Datos {
    int32_t Indice_DATOS1 = 0;             // index of the DATOS1 drawing, set by Dibujo_DATOS1
};
inline Dibujos_Estado_Datos Dibujos_Estado;
inline const Reinicio_Registrado Dibujos_Estado_reinicio{[] { Dibujos_Estado = Dibujos_Estado_Datos{}; }};

// Finds the DATOS1 drawing or appends it (never making it active), names it when `nombre` is not
// empty, and sizes its point and text slots to 1000 in the record.
void Dibujo_DATOS1(const QString& nombre);

// Finds the DATOS1 drawing's index again after the drawings table changed (0 when it is gone).
void Indice_DATOS1_Recalcula();

} // namespace qlm
