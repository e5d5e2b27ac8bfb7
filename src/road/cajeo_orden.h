// Boxing the road of the current axis from its plan drawing: the linear work checked, the
// typical sections by station range, the fitting, the volumes, the layers tidied, the stake-out
// plan shown and the volumes listed.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// `sin_ventana` 0 first asks for the linear work's typical-section settings (a cancel computes
// nothing); `sin_resultado` 0 shows the volumes and keeps them with the work. Returns 0.
int32_t Cajeo(const QString& modo, QString& informe, double& desmonte, double& terraplen, double& diferencia,
              int16_t sin_ventana, int16_t sin_resultado);

// The volumes of the linear work of the current axis: the linear-work window in its "Cubica"
// mode, and once "Cubicar" closed it, the volumes run below (nothing when no typical section can
// be had). `Terreno_Modificado_Pendiente` takes the window's modified-terrain box.
void Clo_Obra_Lineal_Cubica();

// The volumes run: a library typical section added when the work holds none, a provisional grade
// line for an axis without one, then the regeneration of the axis's linear work, which fits the
// typical sections, lists the volumes and shows them.
void Clo_Cubica();

} // namespace qlm
