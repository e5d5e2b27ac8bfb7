// The terrain model handed to the section builder for the quick profiles.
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

// The model of the working arrays is the one the builder holds.
bool Perfil_Modelo_Vigente();

} // namespace qlm
