// The cut and fill between two lines of a cross section: boundary points where the lines cross
// (and at their ends), then one closed piece between each two consecutive boundary points, classed
// as cut ("Desmonte", the first line above the second) or fill ("Terraplen") by the sense its
// ring turns, and measured.
//
// The first line is the ground (or the initial terrain), the second the design line (or the final
// terrain); both run with increasing X (offset across the section) and Y the elevation, and have
// been prepared (seccion_lineas.h) so that shared stretches carry the code "-1".
//
// Kernels on the arrays handed over; the callers make the layers and the labels.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

// Makes the boundary points after the last point (empty number, Z 0, code "X", on layer NCapas):
// the start point, the crossings along the ground line, the end point, in that order, which is
// left to right. A crossing stands where the two segments cross (a vertex of one on the other
// within the rounding, else the crossing of their lines), never on a vertex merely near it; an
// inner vertex of either line within a micrometre of a segment of the other is where they meet,
// crossing or not, so that no piece runs along a stretch where they lie together and back. A
// start or end point lies 0.02 beyond the end of the line that starts later (or ends sooner), on
// the prolongation of its end segment; where both lines share both ends there is none. With
// `busca` (the snap to points on) a crossing where a boundary point of this call already stands
// makes no new one. Returns the point count before them (N0), or -1 when either line has
// fewer than two vertices.
int32_t Superficies_Frontera(Trabajo& w, int32_t g, int32_t d, bool busca);

struct Superficies_Piezas_Opciones {
    // Vertices whose X equals that of a boundary point belong to the piece (the section sheets),
    // or only those strictly between (the volume between two terrains).
    bool Extremos_Incluidos = false;
    int32_t Capa_Desmonte = 0, Capa_Terraplen = 0;
    int32_t Tipo = -60;                    // Pol_Tipo of the pieces made
};

// For each two consecutive boundary points after `n0`, the closed piece between them (the boundary
// point, the ground vertices in order, the next boundary point, the design vertices back, the first
// again). The first and last boundary points, beyond the lines' ends, are no corners: the end
// pieces close where the stretch both lines cover starts and ends, at the point where the lines
// meet there, or with the vertical between the two lines (its points on a line that does not end
// there are new points like the boundary points). The ring loses its repeated vertices and the
// spikes where it turns straight back (a vertex of one line on a vertical stretch of the other
// within the rounding), and is cut where it turns clockwise (the ground above the design line),
// else fill. A piece whose greatest vertical gap exceeds 0.01 becomes a polyline on the layer of
// its kind; one whose area is under 0.01 is removed again. Adds the cut and fill areas to `des` and
// `terr`.
void Superficies_Piezas(Trabajo& w, int32_t g, int32_t d, int32_t n0, const Superficies_Piezas_Opciones& o, double& des,
                        double& terr);

} // namespace qlm
