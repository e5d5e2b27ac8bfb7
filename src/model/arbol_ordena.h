// The drawings table as a whole: sorting it by kind (the cross-section profiles by their station),
// and the drawings editor, in which drawings are renamed and removed.
#pragma once

#include "core/registros.h"

#include <cstdint>

namespace qlm {

// Kernel: the records of `doc` in the order of the kinds, old kind codes normalised, the profiles
// ordered by the first value of their profile block (equal values keep their order). The hidden
// DATOS1 drawing goes last. The active index is the caller's.
void Ordena_Documento(Documento& doc);

// Sorts the work's drawings table. Neither packs nor unpacks: the caller packs before and sets
// the active drawing and unpacks after.
void Ordena_Dibujos();

// Command "1531": the drawings editor over every drawing but the hidden ones; accepted, renames
// the drawings and removes those whose rows were removed.
void Editod_Dibujos(int16_t modo = 0);

} // namespace qlm
