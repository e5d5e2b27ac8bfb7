// Deleting the points whose height lies in an interval.
#pragma once

#include <cstdint>

namespace qlm {

// The highest and lowest point on layers that are on (the first in array order among equals);
// positions 0 when there is none.
void Ptos_Cota_MaxMin(double& zmax, double& zmin, int32_t& imax, int32_t& imin);

// The dialog, proposing the interval from the highest to the lowest point; on acceptance the
// selection becomes the points of layers that are on within the interval (0.01 margins).
// False when the dialog was cancelled: the selection is then left as it was.
bool Eliminar_Puntos_Cotas();

// The command: the dialog, then, after confirmation, the selected points are deleted.
void Ptos_Eliminar_por_Cotas();

} // namespace qlm
