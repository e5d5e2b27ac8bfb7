// The terrain model handed to the section builder for the quick profiles, and a polyline inserted
// into the active drawing's model as a breakline.
#pragma once

#include <cstdint>

namespace qlm {

// Hands the active drawing's points and triangles to the builder of the run, unless the model it
// holds is still the one of the working arrays (same counts, same coordinates and triangles, and
// the terrain edge list not cleared). The argument is not used.
void Perfil_mete_MDT(int16_t no_usado);

// Hands the whole active drawing to the builder and lets it prepare its model: again when
// `forzar` is -1 or the triangle count changed since the last time.
void Perfil_mete(int16_t forzar);

// Inserts polyline `pol` into the active drawing's terrain model as a breakline: its vertices
// become points of the model (a vertex without height takes the model's) and its sides become
// sides of triangles. Errors reach the caller.
void MDT_inserta_pol(int32_t pol, int16_t bandera);

// The model of the working arrays is the one the builder holds.
bool Perfil_Modelo_Vigente();

} // namespace qlm
