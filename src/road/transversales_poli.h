// Terrain cross sections of the active plan's terrain model along a polyline: at every interval
// (command "4205") or one section at a typed distance (command "4208"). Each section becomes a
// PERFIL drawing; the section line and its "PK" label are drawn in the plan, and the settings are
// kept in the plan's key store for the next run.
#pragma once

#include "road/perfil_datos.h"

#include <QString>
#include <cstdint>

namespace qlm {

// "4205" after the pick: the sections along polyline `poli`. Any earlier sections of the current
// axis are replaced only when the new set has been made: a No to the question, a cancelled dialog
// or an error leave the work as it was. On success `poli` becomes -1.
void Perfil_Transversales_1MDT(int32_t& poli);

// "Pk de Pol": a click on segment `seg` (its first vertex) of polyline `pol` at (x, y) proposes
// the distance along the polyline to the click and cuts one section at the distance accepted.
void Inserta_Transversal_por_PK(int32_t pol, int32_t seg, double x, double y);

// One section at distance `p` along polyline `pol`, or at the next multiple of it that finds
// terrain (the end of the polyline last). A distance that is not above 0 is refused.
void Transversales_por_Pk(int32_t pol, double p);

// The keys of the section settings in the plan's key store: back into the registry before the
// dialog (when the store holds a whole set), and written after a run.
void Transv_Claves_A_Registro();
void Transv_Claves_Guarda(const Perfil_Datos& r, double altura_planta, int32_t pol);

} // namespace qlm
