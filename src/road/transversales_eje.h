// The cross sections of the linear work: one section drawing for each kept station of the
// computed axis, cut from the terrain model of the plan by the section builder. The regeneration
// of the linear work runs them after the axis changed.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Kernel: whether a station at `pk` lies on a whole multiple of `intervalo` (within a
// micrometre, so that chainages built by sums still count). Not for an interval of 0 or less.
bool PK_Multiplo_Intervalo(double pk, double intervalo);

// Kernel: whether station `e` of `n` gets a section: on a whole interval, the first or the last,
// or (with `singulares`) a labelled curve point, a label longer than three characters but "M.".
bool Estacion_Con_Seccion(double pk, double intervalo, int32_t e, int32_t n, const QString& etiqueta, bool singulares);

// Marks every station of the axis table kept (-1) on a whole interval, the first and the last, 0
// the others. An interval of 0 or less keeps only the ends.
void Clo_Transversales_Filtra();

// Cuts the sections of the current axis at its kept stations: the ends of each station are put at
// the axis widths, the builder cuts the terrain and makes the drawing, and a section whose terrain
// does not reach both sides of the axis is left out. The new set replaces the axis's section
// drawings only once it is complete; `Cancelado` comes back -1 when the user aborted the run,
// and the old sections then stay. Nothing happens without a computed axis or a terrain model.
void Clo_Perf_Transversales(int16_t& Cancelado);

} // namespace qlm
