// The live side dimension: while it is on, the polyline highlighted under the cursor shows the
// length of the side under it. Kept in Captura.Acotar_Lado_Activo, remembered between runs.
#pragma once

namespace qlm {

// Command "1867": switches it over and shows it on its icon.
void Acotar_Lado_Pol();
// Shows the switch on its icon (drawn pressed while on).
void Acotar_Lado_Pol_Pon();

} // namespace qlm
