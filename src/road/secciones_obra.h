// The section drawings of an axis in the work: counting them, asking before they are replaced,
// replacing them with a run's new drawings in one step, and sorting the drawings table while
// following one drawing.
#pragma once

#include "core/registros.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qlm {

// The current axis number (0 read as 1).
int32_t Eje_Secciones();

// A PERFIL drawing of axis `eje` (an axis number 0 counts as 1).
bool Es_Seccion_Del_Eje(const Dibujo& d, int32_t eje);

// The PERFIL drawings of axis `eje` (an axis number 0 counts as 1).
int32_t Perfiles_Del_Eje(int32_t eje);

// With at least one section drawing of axis `eje`, asks whether they may be replaced; true to go
// on (also when there is none).
bool Perfiles_Pregunta(int32_t eje);

// Packs the active drawing, removes the PERFIL drawings of axis `eje` when `quita_viejos`, appends
// `nuevos` in order and keeps the same drawing active (a removed active drawing gives way to the
// first plan). Nothing is unpacked: the working arrays stay the active drawing's. The volume
// summary the work keeps is forgotten: it was of the sections replaced.
void Perfiles_Sustituye(int32_t eje, bool quita_viejos, const std::vector<Dibujo>& nuevos);

// Sorts the drawings table by kind and returns the new index of the drawing that stood at
// `activo` (0 when `activo` was no drawing).
int32_t Ordena_Dibujos_Siguiendo(int32_t activo);

// One item of a long walk over `n` items: every `paso` items the progress bar advances, pending
// events run and the pause prompt of `titulo` is offered. True when the user aborts there.
bool Paso_Con_Pausa(const QString& titulo, int32_t i, int32_t paso, int32_t n);

} // namespace qlm
