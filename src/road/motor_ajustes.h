// The settings dialog of the section builder: interval, widths, PK origin, direction, label
// heights and the grid and options of the section drawings. It proposes the values last stored
// under "Transv. Terreno" and stores the accepted ones there.
#pragma once

#include "road/perfil_datos.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The settings members of `r` (interval, widths, PK origin, direction, label height, datum and
// numbering switches, grid) and the plan label height as last stored; the grid switch is left.
void Motor_Ajustes_Lee(Perfil_Datos& r, double& altura_planta);

// Fills the settings members of `r` and the plan label height; `r.P_Par` 0 when cancelled. An
// interval or widths that are not positive are refused with a message (the dialog is shown again).
void Motor_Ajustes_Pide(Perfil_Datos& r, int32_t pol, double& altura_planta,
                        const QString& titulo = QStringLiteral("Perfiles transversales:"));

} // namespace qlm
