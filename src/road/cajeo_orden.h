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

// Commands 5113 and 5102: the volumes of the linear work of the current axis.
void Clo_Obra_Lineal_Cubica_Orden();

} // namespace qlm
