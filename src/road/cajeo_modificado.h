// The earthworks turned into plan drawings: the modified terrain of an axis (a copy of the plan
// with the stake-out plan of the boxed road set into its terrain), and the cut and fill zones of a
// platform between its edge and its contact line.
#pragma once

#include <cstdint>

namespace qlm {

// -1 when the modified terrain is to be made after the volumes of the linear work.
inline int16_t Terreno_Modificado_Pendiente = 0;

// Makes or rebuilds "Terreno Modificado Eje n" from the active plan and the stake-out plan.
int32_t Clo_Modificado();

// Slope lines (two vertices, end point coded "T" fill or "D" cut) to the layers "Terraplen" (the
// last) and "Desmonte" (the one before); the zones between edge `borde` and contact line `contacto`
// closed from one contact point to the next; the contact line moved to the end.
int32_t Desmonte_terraplen(int32_t borde, int32_t contacto);

} // namespace qlm
