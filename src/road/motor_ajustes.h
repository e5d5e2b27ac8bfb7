// The settings dialog of the section builder: interval, widths, PK origin, direction, label
// heights and the grid and options of the section drawings. It proposes the values last stored
// under "Transv. Terreno" and stores the accepted ones there.
#pragma once

#include "road/perfil_datos.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Fills the settings members of `r` and the plan label height; `r.P_Par` 0 when cancelled. An
// interval or widths that are not positive are refused with a message (the dialog is shown again).
void Motor_Ajustes_Pide(Perfil_Datos& r, int32_t pol, double& altura_planta,
                        const QString& titulo = QStringLiteral("Perfiles transversales:"));

} // namespace qlm
